"""The ground's static defences, written by make_ground.py: the pop-up gun turret with its rise
animation, the anti-aircraft gun with its gunner, the proximity mine, the bottle trap and the
bunker, all from primitive meshes.

Turret ("Ground/Turret"): child 0 "Base" (the armoured housing), 1 "Riser" (the node the rise
animation lifts and the death drops), 2 and 3 more "Base" parts, 4 the health bar. The riser is
turned so that the column's local z is up; the column and the guns aim their negative local x.

Anti-aircraft gun ("Ground/Zenitka"): child 0 the base platform at the gun's origin (a held body
on the layer blasts reach: knocked away, the gun falls), 1 the health bar, 2 the upper part
"TowerY" with the barrels' mount "TowerX", its two fire points and the gunner, whose child 0's
child 0 is its body.
"""

from make_hero import obj, rgba, vec, write

MAT = "Ground/Materials"
BAR_MAT = "StandIn/Materials"
WRECK = f"{MAT}/Wreck"
EXPLOSION_LAYER = "Explosion interaction"

# Per-object tuning: a column that turns about half a turn a second, where the field's own
# default (0.5 degrees a second) would take minutes.
TURRET_TURN = 150.0
TURRET_LOWERED_Y, TURRET_RAISED_Y, TURRET_RISE_SECONDS = 0.75, 1.55, 1.0


def materials(material):
    material("TurretArmour", (0.46, 0.5, 0.38), "Standard")
    material("TurretDark", (0.27, 0.3, 0.23), "Standard")
    material("GunMetal", (0.16, 0.16, 0.17), "Standard")
    material("AAGreen", (0.34, 0.44, 0.27), "Standard")
    material("AADark", (0.22, 0.28, 0.18), "Standard")
    material("Uniform", (0.42, 0.4, 0.24), "Standard")
    material("Skin", (0.86, 0.66, 0.5), "Standard")
    material("Helmet", (0.3, 0.34, 0.22), "Standard")
    material("Wreck", (0.11, 0.1, 0.09), "Standard")
    material("Mine", (0.22, 0.22, 0.2), "Standard")
    material("MineLamp", (0.95, 0.2, 0.1), "Unlit/Color")
    material("Bottle", (0.25, 0.55, 0.3), "Transparent/Diffuse", 0.8)
    material("Concrete", (0.62, 0.61, 0.57), "Standard")
    material("ConcreteDark", (0.45, 0.44, 0.41), "Standard")
    material("BottleBurst", (1.0, 0.6, 0.2), "Particles/Additive", 0.9)


def box_collider(size=None, center=None):
    fields = {}
    if size:
        fields["size"] = size
    if center:
        fields["center"] = center
    return {"type": "BoxCollider", "fields": fields}


def health_bar(height):
    """Hidden until a hit: child 1 the orange fill, child 2 the red one, each a pivot at the bar's
    left end scaled along x."""
    width, thick = 3.0, 0.36

    def cube(name, mat, position, scale):
        return obj(name, position, None, scale, [
            {"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{BAR_MAT}/{mat}"], "shadowCastingMode": 0}}])

    def fill(name, mat, toward_camera):
        return obj(name, vec(-width / 2, 0, toward_camera), children=[
            cube("Bar", mat, vec(width / 2, 0, 0), vec(width, thick, 0.04))])

    return obj("HealthBar", vec(0, height, 0), vec(0, 180, 0), active=False, children=[
        cube("Frame", "HealthFrame", vec(), vec(width + 0.16, thick + 0.16, 0.04)),
        fill("HP_O", "HealthOrange", -0.04),
        fill("HP_R", "HealthRed", -0.08)])


# ---- turret ----

def turret_animation():
    write("Ground/TurretRise", {"type": "AnimationClip", "fields": {
        "wrapMode": "ClampForever",
        "tracks": [{"path": "Riser", "property": "localPosition.y",
                    "curve": [{"time": 0, "value": TURRET_LOWERED_Y}, {"time": TURRET_RISE_SECONDS, "value": TURRET_RAISED_Y}]}],
        "events": [{"time": TURRET_RISE_SECONDS * 0.9, "functionName": "StartAction"},
                   {"time": TURRET_RISE_SECONDS, "functionName": "StopAnim"}]}})
    write("Ground/TurretAnimator", {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Start", "type": "Trigger"}],
        "states": [{"name": "Lowered"}, {"name": "Rise", "clip": "Ground/TurretRise"}],
        "transitions": [{"from": "Lowered", "to": "Rise", "conditions": [{"mode": "If", "parameter": "Start"}]}],
        "defaultState": "Lowered"}})


def turret(mesh):
    root = "Turret"
    column_path = f"{root}/Riser/Column"
    # Column frame: -x forward (the aim), y sideways, z up.
    guns = []
    for side, y in (("L", 0.95), ("R", -0.95)):
        guns.append(obj(f"Gun {side}", vec(-0.2, y, 0.15), children=[
            mesh("Barrel", "Cylinder", "GunMetal", vec(-1.1, 0, 0), vec(0.24, 0.95, 0.24), vec(0, 0, 90)),
            mesh("Muzzle Brake", "Cylinder", "GunMetal", vec(-2.05, 0, 0), vec(0.34, 0.12, 0.34), vec(0, 0, 90)),
            mesh("Mantlet", "Cube", "TurretDark", vec(-0.05, 0, 0), vec(0.5, 0.3, 0.45)),
            obj("ShootPoint", vec(-2.45, 0, 0))]))
    column = obj("Column", children=[
        mesh("Head", "Cube", "TurretArmour", vec(0.05, 0, 0), vec(1.7, 1.6, 0.9), components=[box_collider()]),
        mesh("Head Top", "Cube", "TurretDark", vec(0.2, 0, 0.5), vec(1.1, 1.1, 0.15)),
        mesh("Visor", "Cube", "GunMetal", vec(-0.86, 0, 0.22), vec(0.05, 0.9, 0.14))] + guns)
    riser = obj("Riser", vec(0, TURRET_LOWERED_Y, 0), vec(-90, 0, 0), children=[column])
    fields = {
        "health": 100, "rotationSpeed": TURRET_TURN, "timeOutAfterAlarm": 0.0, "randomTimeOutAfterAlarm": 0.8,
        "damage": 70, "fireRate": 0.35, "fireDelay": 1.6, "bulletsNumber": 4,
        "parts": {"column": column_path, "guns": [f"{column_path}/Gun L", f"{column_path}/Gun R"],
                  "shootPoints": [f"{column_path}/Gun L/ShootPoint", f"{column_path}/Gun R/ShootPoint"]},
        "crashTankMaterial": WRECK}
    children = [
        mesh("Base", "Cylinder", "TurretDark", vec(0, 0.6, 0), vec(3.0, 0.6, 3.0), components=[box_collider(vec(1.0, 2.0, 1.0))]),
        riser,
        mesh("Base Ring", "Cylinder", "TurretArmour", vec(0, 0.08, 0), vec(3.8, 0.08, 3.8)),
        mesh("Base Rim", "Cylinder", "GunMetal", vec(0, 1.2, 0), vec(2.6, 0.03, 2.6)),
        health_bar(3.6)]
    write("Ground/Turret", {"type": "Template", "root": obj(root, components=[
        {"type": "Animator", "fields": {"controller": "Ground/TurretAnimator"}},
        {"type": "Turret", "fields": fields}], children=children)})


# ---- anti-aircraft gun ----

def gunner(mesh):
    body = mesh("Body", "Cube", "Uniform", vec(0, 0.45, 0), vec(0.55, 0.7, 0.35), children=[
        mesh("Head", "Sphere", "Skin", vec(0, 0.72, 0), vec(0.5, 0.55, 0.5)),
        mesh("Helmet", "Sphere", "Helmet", vec(0, 0.86, 0), vec(0.58, 0.35, 0.58)),
        mesh("Legs", "Cube", "Uniform", vec(0, -0.55, 0.35), vec(0.9, 0.3, 1.4))],
        components=[{"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 70.0}}, box_collider()])
    return obj("Gunner", vec(0, 0.55, -1.0), children=[obj("Rig", children=[body])])


def zenitka(mesh):
    root = "Zenitka"
    tower_x = obj("TowerX", vec(0, 1.55, 0.1), children=[
        mesh("Cradle", "Cube", "AADark", vec(0, 0, 0.2), vec(1.1, 0.55, 1.2), components=[box_collider()]),
        mesh("Barrel 1", "Cylinder", "GunMetal", vec(-0.3, 0.05, 1.8), vec(0.16, 1.5, 0.16), vec(90, 0, 0)),
        mesh("Barrel 2", "Cylinder", "GunMetal", vec(0.3, 0.05, 1.8), vec(0.16, 1.5, 0.16), vec(90, 0, 0)),
        mesh("Flash Hider 1", "Cylinder", "GunMetal", vec(-0.3, 0.05, 3.3), vec(0.24, 0.15, 0.24), vec(90, 0, 0)),
        mesh("Flash Hider 2", "Cylinder", "GunMetal", vec(0.3, 0.05, 3.3), vec(0.24, 0.15, 0.24), vec(90, 0, 0)),
        mesh("Magazine", "Cube", "AAGreen", vec(0, 0.45, 0.1), vec(0.8, 0.4, 0.5)),
        obj("FirePoint1", vec(-0.3, 0.05, 3.7)),
        obj("FirePoint2", vec(0.3, 0.05, 3.7))])
    tower_y = obj("TowerY", vec(0, 0.25, 0), children=[
        mesh("Turntable", "Cylinder", "AADark", vec(0, 0.08, 0), vec(2.4, 0.08, 2.4)),
        mesh("Pedestal", "Cube", "AAGreen", vec(0, 0.8, 0), vec(0.9, 1.3, 0.9), components=[box_collider()]),
        mesh("Shield", "Cube", "AAGreen", vec(0, 1.0, 0.75), vec(1.7, 0.45, 0.08)),
        mesh("Seat", "Cube", "AADark", vec(0, 0.5, -1.0), vec(0.6, 0.12, 0.6)),
        tower_x,
        gunner(mesh)])
    platform = mesh("BasePlatform", "Cube", "AADark", vec(0, 0, 0), vec(3.4, 0.5, 3.4),
                    components=[box_collider(), {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 200.0}}])
    platform["layer"] = EXPLOSION_LAYER
    fields = {"health": 100, "rotationSpeedIdle": 12.0, "rotationSpeedAtack": 60.0, "damage": 70, "fireRate": 0.3,
              "fireDelay": 1.4, "bulletsNumber": 4,
              "towerY": f"{root}/TowerY", "towerX": f"{root}/TowerY/TowerX",
              "firePoint1": f"{root}/TowerY/TowerX/FirePoint1", "firePoint2": f"{root}/TowerY/TowerX/FirePoint2",
              "crashTankMaterial": WRECK, "soldier": f"{root}/TowerY/Gunner"}
    write("Ground/Zenitka", {"type": "Template", "root": obj(root, scale=vec(1.3, 1.3, 1.3),
                                                             components=[{"type": "Zenitka", "fields": fields}],
                                                             children=[platform, health_bar(4.0), tower_y])})


# ---- traps and bunker ----

def mine(mesh):
    write("Ground/SenseBomb", {"type": "Template", "root": obj("SenseBomb", components=[
        {"type": "SenseBomb", "fields": {"senseDistance": 3.0, "radius": 3.0, "power": 5.0}}], children=[
        mesh("Shell", "Cylinder", "Mine", vec(0, 0.08, 0), vec(0.8, 0.08, 0.8)),
        mesh("Lamp", "Sphere", "MineLamp", vec(0, 0.2, 0), vec(0.18, 0.12, 0.18))])})


def bottle_trap(mesh, particles):
    burst = particles("effect", "BottleBurst", 0, 0.5, 4.0, 0.6, (1.0, 0.6, 0.2), burst=40, loop=False, angle=60.0)
    burst["components"][0]["fields"]["main"]["playOnAwake"] = False
    visual = obj("visualObject", children=[
        mesh("Glass", "Cylinder", "Bottle", vec(0, 0.3, 0), vec(0.25, 0.3, 0.25)),
        mesh("Neck", "Cylinder", "Bottle", vec(0, 0.72, 0), vec(0.1, 0.12, 0.1))])
    write("Ground/BottleTrap", {"type": "Template", "root": obj("BottleTrap", components=[
        {"type": "Rigidbody", "fields": {"mass": 1.0}}, box_collider(vec(0.3, 0.9, 0.3), vec(0, 0.42, 0)),
        {"type": "BottleTrap", "fields": {}}], children=[visual, burst])})


def bunker(mesh):
    whole = obj("Intact", children=[
        mesh("Walls", "Cube", "Concrete", vec(0, 0.8, 0), vec(4.0, 1.6, 3.0), components=[box_collider()]),
        mesh("Roof", "Cube", "ConcreteDark", vec(0, 1.75, 0), vec(4.4, 0.3, 3.4)),
        mesh("Slit", "Cube", "GunMetal", vec(0, 1.2, -1.51), vec(2.4, 0.25, 0.04))])
    pieces = []
    for i in range(4):
        for j in range(2):
            pieces.append(mesh(f"Piece {i + 1}-{j + 1}", "Cube", "Concrete" if (i + j) % 2 else "ConcreteDark",
                               vec(-1.5 + i, 0.4 + 0.8 * j, -1.3), vec(0.95, 0.78, 0.4),
                               components=[box_collider(), {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 30.0}}]))
    for piece in pieces:
        piece["layer"] = EXPLOSION_LAYER
    broken = obj("Broken", active=False, children=pieces + [
        mesh("Back", "Cube", "ConcreteDark", vec(0, 0.8, 0.3), vec(4.0, 1.6, 2.4), components=[box_collider()])])
    write("Ground/Bunker", {"type": "Template", "root": obj("Bunker", components=[
        {"type": "Bunker", "fields": {"objct": "Bunker/Intact", "brknObjct": "Bunker/Broken"}}], children=[whole, broken])})


def with_children(mesh):
    """make_ground's mesh entry, taking children as well."""
    def entry(name, shape, mat, position=None, scale=None, rotation=None, components=None, children=None):
        made = mesh(name, shape, mat, position, scale, rotation, components)
        if children:
            made["children"] = children
        return made
    return entry


def write_all(mesh, material, particles):
    mesh = with_children(mesh)
    materials(material)
    turret_animation()
    turret(mesh)
    zenitka(mesh)
    mine(mesh)
    bottle_trap(mesh, particles)
    bunker(mesh)
