"""The infantry and jeeps of the tank levels 2 and 3: riflemen and rocket soldiers who stand, stroll or walk
a chain of points before the alarm, a rifleman at an upper window of level 3's house, and a jeep that drives
its circuit with its gunner. The figures and the jeep come from the ground generator's builders, placed under
the "Infantry" root."""

import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "groundgen"))
import make_ground as ground  # noqa: E402
import make_levels as base  # noqa: E402
import scenery  # noqa: E402

ROOT = "Infantry"
RIFLE, RPG = 0, 1
IDLE, STRAYING, WAYPOINTS = 0, 1, 2


def chain(name, points):
    return base.node(name, children=[base.node(n, base.vec(*p)) for n, p in points])


def circuit(name, points):
    path = f"{ROOT}/{name}"
    return base.node(name, children=[base.node(n, base.vec(*p)) for n, p in points], components=[
        {"type": "WaypointCircuit", "fields": {"waypointList": {"items": [f"{path}/{n}" for n, _ in points]}, "smoothRoute": True}}])


def soldier(name, kind, position, extra=None):
    # Facing the hero, who stands at the near end of the level (toward -z).
    return ground.soldier_entry(f"{ROOT}/{name}", kind, kind == RPG, extra, base.vec(*position), 180.0)


def house_soldier(name, window_column):
    """A rifleman on the upper floor of level 3's house, behind the top-row window in `window_column`: his
    capsule clears the floor and the walls, so only the floor breaking loose, the ground below dropping away
    or loose wall pieces knocking into him bring him down."""
    x, z = scenery.behind_window(scenery.HOUSE_3, window_column, 0.8)
    feet = scenery.HOUSE_3_FLOOR + 0.05  # the ground check measures this gap at start and falls at twice it
    return soldier(name, RIFLE, (x + 0.22, feet, z),  # facing -z, his rifle (0.22 to his right) is in the middle of the hole
                   {"inHouse": True, "housePart": f"{scenery.ROOT}/House/Upper Floor"})


def layout(level):
    if level == 2:
        return [
            soldier("Rifleman 1", RIFLE, (-1.0, 0, 15.0)),
            soldier("Rifleman 2", RIFLE, (2.5, 0, 19.0), {"idleLogic": STRAYING, "walkRadius": 3.0}),
            soldier("Rocket Soldier", RPG, (5.0, 0, 16.0)),
            chain("Patrol", [("P1", (-3.0, 0, 18.0)), ("P2 W", (0.0, 0, 18.5)), ("P3 R", (3.0, 0, 18.0))]),
            soldier("Patrol Soldier", RIFLE, (-3.0, 0, 18.0), {"idleLogic": WAYPOINTS, "waypointsContainer": f"{ROOT}/Patrol"}),
            circuit("Jeep Route", [("J1", (-7.0, 0, 30.0)), ("J2", (7.0, 0, 30.0)), ("J3 W", (7.0, 0, 22.0)), ("J4", (-7.0, 0, 22.0))]),
            ground.jeep_entry(f"{ROOT}/Jeep", {"idleLogic": 1, "circuitIdle": f"{ROOT}/Jeep Route", "atackLogic": 1,
                                               "circuitAtack": f"{ROOT}/Jeep Route", "idleJeepSpeed": 3.0, "atackJeepSpeed": 5.0},
                              base.vec(-7.0, 0, 30.0), 90.0),
        ]
    if level == 3:
        return [
            soldier("Rifleman 1", RIFLE, (-2.0, 0, 16.0)),
            soldier("Rifleman 2", RIFLE, (1.5, 0, 20.0), {"idleLogic": STRAYING}),
            soldier("Rocket Soldier 1", RPG, (-5.0, 0, 19.0)),
            chain("Attack", [("A1", (0.0, 0, 14.0)), ("A2 W", (2.0, 0, 12.5)), ("A3 S", (-1.0, 0, 12.0))]),
            soldier("Runner", RIFLE, (0.0, 0, 18.0), {"atackLogic": 1, "atackWaypointsContainer": f"{ROOT}/Attack", "runSpeed": 3.0}),
            circuit("Jeep Route", [("J1", (-8.0, 0, 28.0)), ("J2 W", (8.0, 0, 28.0)), ("J3", (0.0, 0, 20.0))]),
            ground.jeep_entry(f"{ROOT}/Jeep", {"idleLogic": 1, "circuitIdle": f"{ROOT}/Jeep Route", "atackLogic": 0,
                                               "shootAtPoints": True, "timeOutAfterAlarm": 1.0},
                              base.vec(-8.0, 0, 28.0), 90.0),
            ground.wreck_entry(f"{ROOT}/Jeep wreck", base.vec(9.0, 0, 14.0), 30.0),
            house_soldier("Window Soldier", 3),
        ]
    return []


def scene_objects(level):
    objects = layout(level)
    return [{"name": ROOT, "children": objects}] if objects else []
