"""The infantry and jeeps of the tank levels: riflemen and rocket soldiers who stand, stroll or walk a
chain of points before the alarm (or stand at a house's upper window), and jeeps that drive their circuits with their gunners. The figures and
the jeeps come from the ground generator's builders; make_levels.py places them, with their routes, under
the level's "Infantry" root."""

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
    return base.circuit(name, [(n, base.vec(*p)) for n, p in points], ROOT, smooth=True)


def soldier(entry):
    """A rifleman or rocket soldier of the level table, facing the hero at the near end of the level
    (toward -z): it stands, strolls ("Stroll") or walks its idle route before the alarm, and runs
    its attack route after it."""
    kind = RPG if entry["kind"] == "RocketSoldier" else RIFLE
    extra = {}
    if entry.get("idle") == "Stroll":
        extra["idleLogic"] = STRAYING
    if entry.get("idleRoute"):
        extra.update({"idleLogic": WAYPOINTS, "waypointsContainer": f"{ROOT}/{entry['idleRoute']}"})
    if entry.get("attackRoute"):
        extra.update({"atackLogic": 1, "atackWaypointsContainer": f"{ROOT}/{entry['attackRoute']}"})
    if entry.get("inHouse"):
        # On the house's upper floor: only the floor breaking loose, the ground below dropping away or
        # loose wall pieces knocking into him bring him down.
        extra.update({"inHouse": True, "housePart": f"{scenery.ROOT}/{entry['inHouse']}/Upper Floor"})
    extra.update(entry.get("tuning", {}))
    x, z = entry["at"]
    return ground.soldier_entry(f"{ROOT}/{entry['name']}", kind, kind == RPG, extra or None, base.vec(x, entry.get("height", 0), z),
                                entry["yaw"])


def jeep(entry):
    """A jeep of the level table: it drives its idle circuit, and after its alarm delay its attack
    circuit, or stops and shoots at points ("Points")."""
    extra = {}
    if entry.get("idleRoute"):
        extra.update({"idleLogic": 1, "circuitIdle": f"{ROOT}/{entry['idleRoute']}"})
    if entry.get("attackRoute"):
        extra.update({"atackLogic": 1, "circuitAtack": f"{ROOT}/{entry['attackRoute']}"})
    if entry.get("attack") == "Points":
        extra.update({"atackLogic": 0, "shootAtPoints": True})
    if "alarmDelay" in entry:
        extra["timeOutAfterAlarm"] = entry["alarmDelay"]
    extra.update(entry.get("tuning", {}))
    x, z = entry["at"]
    return ground.jeep_entry(f"{ROOT}/{entry['name']}", extra, base.vec(x, 0, z), entry["yaw"])


def route_node(entry):
    """A chain of points a soldier walks, or a circuit (smoothed) a jeep drives."""
    points = [(point["name"], (point["at"][0], 0, point["at"][1])) for point in entry["points"]]
    return circuit(entry["name"], points) if entry["circuit"] else chain(entry["name"], points)


def wreck(entry):
    x, z = entry["at"]
    return ground.wreck_entry(f"{ROOT}/{entry['name']}", base.vec(x, 0, z), entry["yaw"])
