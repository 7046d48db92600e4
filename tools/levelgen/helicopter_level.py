"""The helicopter campaign level: the hero rides as the door gunner of a helicopter that flies its
routes by itself over an enemy camp. Writes the helicopter model (intact and crash model, from
primitives), its materials, and the level's scene.

Layout of the helicopter object that HelicopterController reads (child indices from 0):
  Helicopter [HelicopterController, WaypointsMove]
    0 Body (wobbles)
      0 Models: 0 the intact model, 1 the crash model (hidden in flight)
      1 Camera Rig [CameraController] > Operator > Follower > (Camera Shake > Seat > Main Camera,
        Door Gun Mount: 0 Gun (1, 2 the hands, 3 the barrel, 9 the cases), 1 Left IK, 2 Right IK)
      2 Door
      3 Crash View > View: 0 Chase Rig, 3 Travel Point
      4 Hit Box
  In the crash model 0/0/0/0 is the fuselage, whose parent's child 7 is the rotor; 0/0/1 the windows.

make_levels.py calls write_content() once and level_scene() for each helicopter level of the level table.
"""

import make_levels as base
import enemy_tanks

ROOT = "Level"
HELI = f"{ROOT}/Helicopter"
BODY = f"{HELI}/Body"
RIG = f"{BODY}/Camera Rig"
GUN_MOUNT = f"{RIG}/Operator/Follower/Door Gun Mount"
GUN = f"{GUN_MOUNT}/Gun"
CRASH_TEMPLATE = "Hero/Helicopter/CrashModel"

LOOK_POINT = (0, 1, 45)   # the middle of the enemy camp, where the helicopter looks
START = (-30, 16, -25)    # waypoint 0 of the idle route

MATERIALS = {
    "HeliBody": (0.30, 0.38, 0.22),
    "HeliDark": (0.16, 0.17, 0.16),
    "HeliGlass": (0.45, 0.7, 0.85),
    "HeliRotor": (0.1, 0.1, 0.1),
    "GunMetal": (0.22, 0.22, 0.24),
    "Gunner": (0.35, 0.42, 0.28),
    "GunnerSkin": (0.85, 0.66, 0.5),
    "Bunker": (0.55, 0.5, 0.42),
}


def box(name, mat, pos, scale, children=None, components=None):
    entry = base.box(name, mat, pos, scale, children)
    if components:
        entry["components"].extend(components)
    return entry


def helicopter_parts():
    """Fuselage pivot: 0 the fuselage, 1..6 the rest of the airframe, 7 the main rotor."""
    v = base.vec
    rotor = base.node("Rotor", v(0, 1.25, 0.2), [
        box("Blade A", "HeliRotor", v(0, 0, 0), v(9.0, 0.06, 0.35)),
        box("Blade B", "HeliRotor", v(0, 0, 0), v(0.35, 0.06, 9.0)),
        box("Hub", "HeliDark", v(0, -0.1, 0), v(0.4, 0.3, 0.4))])
    return base.node("Fuselage Pivot", v(0, 1.2, 0), [
        box("Fuselage", "HeliBody", v(0, 0, 0), v(1.8, 1.6, 3.6)),
        box("Nose", "HeliBody", v(0, -0.15, 2.1), v(1.5, 1.1, 0.9)),
        box("Tail Boom", "HeliBody", v(0, 0.25, -3.6), v(0.45, 0.45, 4.0)),
        box("Tail Fin", "HeliDark", v(0, 0.85, -5.4), v(0.12, 1.3, 0.7)),
        box("Skid L", "HeliDark", v(-0.85, -1.05, 0.1), v(0.12, 0.12, 3.6)),
        box("Skid R", "HeliDark", v(0.85, -1.05, 0.1), v(0.12, 0.12, 3.6)),
        box("Mast", "HeliDark", v(0, 1.0, 0.2), v(0.25, 0.4, 0.25)),
        rotor])


def windows():
    v = base.vec
    return base.node("Windows", v(0, 1.45, 1.6), [
        box("Front", "HeliGlass", v(0, 0, 0.95), v(1.4, 0.6, 0.06)),
        box("Side L", "HeliGlass", v(-0.92, 0, 0), v(0.06, 0.55, 1.2))])  # the right side is the open door


def airframe():
    """Frame > Hull > (0 the fuselage pivot, 1 the windows)."""
    return base.node("Frame", children=[base.node("Hull", children=[helicopter_parts(), windows()])])


def gunner(standing):
    """A soldier figure: Rig > Root Bone (torso) with head, arms and legs. The standing figure of
    the crash model holds still until the crash kills it."""
    v = base.vec

    def limb(name, mat, pos, scale):
        parts = [{"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 5.0}}] if standing else None
        return box(name, mat, pos, scale, components=parts)

    torso = limb("Root Bone", "Gunner", v(0, 0.95, 0), v(0.5, 0.6, 0.3))
    torso["children"] = [limb("Head", "GunnerSkin", v(0, 0.75, 0), v(0.55, 0.5, 0.8)),
                         limb("Leg L", "Gunner", v(-0.25, -1.1, 0), v(0.4, 1.2, 0.9)),
                         limb("Leg R", "Gunner", v(0.25, -1.1, 0), v(0.4, 1.2, 0.9))]
    entry = base.node("Gunner", v(0.55, 0.55, 0.6), [base.node("Rig", children=[torso])],
                      [{"type": "IdleSoldier"}] if standing else None)
    entry["rotation"] = v(0, 90, 0)
    return entry


def intact_model():
    return base.node("Intact", children=[airframe()])


def crash_model():
    """The intact look with the gunner standing in the door and the trigger that ends the fall."""
    root = base.node("Crash Model", children=[airframe(), gunner(True)], components=[
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": base.vec(2.0, 2.6, 4.0), "center": base.vec(0, 1.0, 0)}},
        {"type": "HeroHitCollider"}])
    return {"type": "Template", "root": root}


def particles(name, pos, colour, size, speed, lifetime, burst):
    return {"name": name, "position": pos, "components": [
        {"type": "ParticleSystem", "fields": {"main": {"duration": 0.1, "loop": False, "playOnAwake": False,
                                                       "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
                                                       "startColor": base.colour(colour)},
                                              "emission": {"rateOverTime": 0.0, "bursts": [{"time": 0.0, "count": burst}]},
                                              "shape": {"angle": 12.0, "radius": 0.05}}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": ["Ground/Materials/Flash"]}}]}


def door_gun():
    """Mount: 0 Gun, 1 and 2 the hands' targets. Gun: 0 the body, 1 and 2 the hands, 3 the barrel,
    4..8 its fittings, 9 the spent cases, 10 the muzzle (its first child flashes)."""
    v = base.vec
    gun = base.node("Gun", v(0, 0, 0), [
        box("Receiver", "GunMetal", v(0, 0, 0), v(0.22, 0.26, 0.8)),
        box("Left Hand", "GunnerSkin", v(-0.2, -0.05, -0.25), v(0.12, 0.12, 0.2)),
        box("Right Hand", "GunnerSkin", v(0.2, -0.05, -0.25), v(0.12, 0.12, 0.2)),
        base.node("Barrel", v(0, 0.02, 0.4), [box("Barrels", "HeliDark", v(0, 0, 0.6), v(0.16, 0.16, 1.2))]),
        box("Grip L", "GunMetal", v(-0.12, -0.1, -0.4), v(0.05, 0.14, 0.05)),
        box("Grip R", "GunMetal", v(0.12, -0.1, -0.4), v(0.05, 0.14, 0.05)),
        box("Ammo Box", "HeliDark", v(-0.22, -0.12, 0.0), v(0.2, 0.22, 0.3)),
        box("Sight", "GunMetal", v(0, 0.17, 0.15), v(0.04, 0.08, 0.04)),
        box("Belt", "GunMetal", v(-0.14, -0.05, 0.05), v(0.06, 0.04, 0.3)),
        particles("Cases", v(0.15, 0, 0), (0.85, 0.7, 0.3), 0.05, 3.0, 0.5, 1),
        base.node("Muzzle", v(0, 0.02, 1.65), [particles("Flash", v(), (1.0, 0.85, 0.4), 0.5, 1.0, 0.06, 4)])])
    return base.node("Door Gun Mount", v(0.12, -0.5, 3.0), [
        gun, base.node("Left IK", v(-0.3, -0.2, -0.6)), base.node("Right IK", v(0.3, -0.2, -0.6))])


def camera_rig():
    """The aiming camera sits in the door; in the lobby it looks on from behind and comes to the
    seat at the first tap."""
    main_camera = base.camera("Main Camera", base.vec(-2.5, 2.2, -12.0), 0)
    main_camera["components"][0]["fields"]["fieldOfView"] = 50
    seat = base.node("Seat", children=[main_camera])
    shake = base.node("Camera Shake", children=[seat], components=[{"type": "CamShake"}])
    # The door gun hangs in front of the gunner's view, below the crosshair's middle.
    follower = base.node("Follower", children=[shake, door_gun()])
    operator = base.node("Operator", children=[follower])
    controller = {"type": "CameraController", "fields": {"mainCamera": f"{RIG}/Operator/Follower/Camera Shake/Seat/Main Camera",
                                                         "cameraTransform": f"{RIG}/Operator/Follower"}}
    return base.node("Camera Rig", base.vec(1.2, 1.9, 0.6), [operator], [controller])


def crash_view():
    view = base.node("View", children=[base.node("Chase Rig", base.vec(1.2, 1.9, 0.6)), base.node("Spare 1"), base.node("Spare 2"),
                                       base.node("Travel Point", base.vec(6.0, 5.0, -12.0))])
    return base.node("Crash View", children=[view])


def helicopter():
    body = base.node("Body", children=[
        base.node("Models", children=[intact_model(),
                                      {"template": CRASH_TEMPLATE, "name": "Crash Model", "active": False}]),
        camera_rig(), base.node("Door"), crash_view(),
        base.node("Hit Box", base.vec(0, 1.2, 0), components=[
            {"type": "BoxCollider", "fields": {"isTrigger": True, "size": base.vec(2.0, 1.8, 6.0)}}])])
    body["children"][-1]["tag"] = "Hero tank"
    parts = {"gun": GUN, "shootPoint": f"{GUN}/Muzzle", "hitBox": f"{BODY}/Hit Box", "shootDelta": 2.5,
             "crashMaterial": "StandIn/Materials/HelicopterCrash", "helicopterPrefab": CRASH_TEMPLATE}
    return {"name": "Helicopter", "position": base.vec(*START), "children": [body], "components": [
        {"type": "HelicopterController", "fields": {"partsHelicopter": parts, "limitXMax": 4.0, "limitXMin": 40.0,
                                                     "limitXMaxGun": -30.0, "limitXMinGun": 60.0}},
        {"type": "WaypointsMove", "fields": {"moveLogic": 3, "speedIdle": 5.0, "speedAtack": 8.0,
                                             "circuitIdle": f"{ROOT}/Routes/Idle Route",
                                             "circuitAtack": f"{ROOT}/Routes/Attack Route"}}]}


def route(name, points):
    """A circuit; each point is (position, move type, wait seconds)."""
    path = f"{ROOT}/Routes/{name}"
    nodes = []
    for i, (pos, move_type, wait) in enumerate(points):
        fields = {"moveType": move_type, "lookPoint": f"{ROOT}/Look Point", "waitOnPointTime": wait}
        nodes.append(base.node(f"Point {i}", pos, components=[{"type": "WaypointParams", "fields": fields}]))
    items = [f"{path}/Point {i}" for i in range(len(points))]
    return base.node(name, children=nodes, components=[
        {"type": "WaypointCircuit", "fields": {"waypointList": {"items": items}, "smoothRoute": True}}])


def routes():
    v = base.vec
    skip, wait, transit_out, transit_in = 0, 1, 2, 3
    idle = route("Idle Route", [(v(*START), skip, 0), (v(-15, 17, -32), skip, 0), (v(0, 16, -25), transit_out, 0),
                                (v(-15, 15, -18), skip, 0)])
    attack = route("Attack Route", [(v(0, 15, -5), transit_in, 0), (v(22, 14, 10), skip, 0), (v(34, 13, 35), wait, 2.5),
                                    (v(25, 14, 62), skip, 0), (v(0, 15, 72), skip, 0), (v(-25, 14, 62), skip, 0),
                                    (v(-34, 13, 35), wait, 2.5), (v(-22, 14, 10), skip, 0)])
    return base.node("Routes", children=[idle, attack])


def camp(entry):
    """Enemy tanks among sandbagged bunkers: each takes the door gun's hits and fires back."""
    v = base.vec
    routes = {r["name"]: r for r in entry["routes"]}
    tanks = [enemy_tanks.tank(e, routes, entry["level"]) for e in entry["enemies"]]
    bunkers = [box(p["name"], "Bunker", v(p["at"][0], 0.9, p["at"][1]), v(4, 1.8, 3), components=[{"type": "BoxCollider"}])
               for p in entry["scenery"] if p["kind"] == "CampBunker"]
    return [{"name": "Enemies", "children": tanks}, {"name": "Camp", "children": bunkers}]


def level_scene(entry, extra=()):
    level = entry["level"]
    ground = base.ground(base.ground_material(entry["biome"]), 30.0)
    ground["components"].append({"type": "BoxCollider", "fields": {"size": base.vec(10, 0.02, 10)}})
    root = {"name": ROOT, "children": [
        base.sun(), ground,
        {"name": "Hero", "components": [{"type": "Hero", "fields": {"gameType": 1}}]},
        helicopter(), routes(), base.node("Look Point", base.vec(*LOOK_POINT)),
        *camp(entry),
        base.level_container(), base.target_points(base.vec(0, 0, 0)),
        {"template": "UI/LevelCanvas", "overrides": [
            {"path": "Lobby/Title", "components": [{"type": "Text", "fields": {"text": f"LEVEL {level}"}}]}]}]}
    return {"objects": [root] + list(extra)}


def write_content():
    for name, rgb in MATERIALS.items():
        base.material(name, rgb)
    base.material("HelicopterCrash", (0.1, 0.09, 0.08))
    base.write(f"resources/{CRASH_TEMPLATE}.json", crash_model())
