"""The walking robots of the tank levels (first of them level 10's, the level's only enemy): the robot
(tools/groundgen/robot.py) stands lasering its house until the alarm, then walks its attack route toward
the hero, stopping at "W" to fire once and for good at "S".

make_levels.py places a level's robot, its route, the house it lasers and the point its beams aim at
while the hero hides under the root "Robot Boss", so the robot's references to them are paths in the
same scene, and points the level's targets at that aim point.
"""

import make_levels as base
import scenery

ROOT = "Robot Boss"
AIM_POINT = f"{ROOT}/TargetForRobot"
HERO = (0, 0, -7)
BOSS_HEALTH = 3600  # a boss robot among other enemies takes a few more hits than level 10's


def route_node(entry):
    """The robot's attack route, a loop: its last point stands behind the robot, so the walk leaves its
    first point straight toward the second, and the robot stops for good at "S" long before the loop
    closes."""
    return base.circuit(entry["name"], base.table_points(entry), ROOT)


def aim_point():
    """The beams' aim while the hero hides: it walks the level's robot points along the cover."""
    return base.node("TargetForRobot", base.vec(HERO[0], 0.6, HERO[2]),
                     components=[{"type": "RobotTargetMovement", "fields": {"targetPointId": 0}}])


def robot(entry):
    fields = {}
    if entry.get("attackRoute"):
        fields["atackWaypointsContainer"] = f"{ROOT}/{entry['attackRoute']}"
    if entry.get("lasers"):
        fields["house"] = f"{ROOT}/{entry['lasers']}"
    if entry.get("boss"):
        fields["health"] = BOSS_HEALTH
    fields.update(entry.get("tuning", {}))
    x, z = entry["at"]
    return {"template": "Ground/Enemies/Robot", "name": entry["name"], "position": base.vec(x, 0, z),
            "rotation": base.vec(0, entry["yaw"], 0), "overrides": [{"path": "", "components": [{"type": "Robot", "fields": fields}]}]}


def house(piece):
    """The house a robot lasers: its wall pieces under one holder, child 1 of the house, where the robot
    picks its targets."""
    tuning = piece.get("tuning", {})
    x, z = piece["at"]
    return scenery.house(piece["name"], base.vec(x, 0, z), cols=tuning.get("cols", 3), depth=tuning.get("depth", 3),
                         windows=tuple(tuple(w) for w in tuning.get("windows", [[1, 1], [2, 1], [1, 2]])),
                         uv=tuple(tuning.get("uv", [0.4, 0.7])), root=ROOT, parts_holder=True)
