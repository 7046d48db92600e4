"""Campaign level 10, the robot boss: the walking robot (tools/groundgen/robot.py) stands lasering a
house until the alarm, then walks its attack route toward the hero, stopping at "W" to fire once and
for good at "S". The level's enemy tanks stay out of it: the robot is the level's only enemy.

make_levels.py adds level_overrides(level) to the stand-in level's overrides and scene_objects(level)
to the level's scene. Everything stands under the root "Robot Boss", so the robot's references to
its route, its house and its aim point are paths in the same scene.
"""

import make_levels as base
import scenery

LEVEL = 10
ROOT = "Robot Boss"
# Positions as (x, y, z): this module is read while make_levels.py is still being imported.
HERO = (0, 0, -7)
ROBOT_AT, ROBOT_YAW = (3, 0, 30), 206.0  # between the hero and the house it lasers
# The route is a loop: its last point stands behind the robot, so the walk leaves its first point
# straight toward the second, and the robot stops for good at "S" long before the loop closes.
ROUTE = [("P1", (3, 0, 30)), ("P2 W", (0, 0, 25)), ("P3 S", (1, 0, 19)), ("P4", (6, 0, 35))]


def attack_route():
    path = f"{ROOT}/Attack Route"
    return base.node("Attack Route", children=[base.node(n, base.vec(*p)) for n, p in ROUTE], components=[
        {"type": "WaypointCircuit", "fields": {"waypointList": {"items": [f"{path}/{n}" for n, _ in ROUTE]}}}])


def aim_point():
    """The beams' aim while the hero hides: it walks the level's robot points along the cover."""
    return base.node("TargetForRobot", base.vec(HERO[0], 0.6, HERO[2]),
                     components=[{"type": "RobotTargetMovement", "fields": {"targetPointId": 0}}])


def robot():
    fields = {"atackWaypointsContainer": f"{ROOT}/Attack Route", "house": f"{ROOT}/House"}
    return {"template": "Ground/Enemies/Robot", "name": "Robot", "position": base.vec(*ROBOT_AT), "rotation": base.vec(0, ROBOT_YAW, 0),
            "overrides": [{"path": "", "components": [{"type": "Robot", "fields": fields}]}]}


def level_overrides(level):
    """The stand-in level's tanks stay out, and the robot's aim is the point that walks the cover."""
    if level != LEVEL:
        return []
    return [{"path": "Enemies", "active": False},
            {"path": "Targets", "components": [{"type": "TargetsContainer", "fields": {"targetForRobot": f"{ROOT}/TargetForRobot"}}]}]


def scene_objects(level):
    if level != LEVEL:
        return []
    house = scenery.house("House", base.vec(-6, 0, 22), cols=3, depth=3, windows=((1, 1), (2, 1), (1, 2)), uv=(0.4, 0.7),
                          root=ROOT, parts_holder=True)
    return [{"name": ROOT, "children": [house, attack_route(), aim_point(), robot()]}]
