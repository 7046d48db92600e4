"""The campaign's enemy tanks: models from primitives (hull on tracks, a tower with a gun on a
pitching cannon, a missile rack on the rocket tank, a world health bar) and the point lists they
drive, with the orders in the points' names ("W" wait, "S" stop for good, "R" turn back).

make_levels.py builds the shared level's enemies with enemies(); level_overrides() gives each
campaign level its own gun kinds, perks, routes and boss.
"""

import make_levels as base

ENEMIES = "Level/Enemies"
MAT = "Enemy/Materials"

# Olive-grey hulls with rust-red towers: apart from the hero's colourful tanks and readable on sand,
# grass and snow alike.
COLOURS = {
    "Hull": (0.36, 0.34, 0.28), "HullDark": (0.24, 0.23, 0.19), "Tower": (0.62, 0.2, 0.14),
    "Gun": (0.16, 0.16, 0.16), "Track": (0.1, 0.1, 0.1), "Rack": (0.3, 0.3, 0.26),
    "BossTower": (0.12, 0.12, 0.14), "BossIcon": (0.95, 0.8, 0.1),
}

STANDART, TWO_SHOOTS, FIRE, ROCKET, LASER = 0, 1, 2, 3, 4
BOSS_LEVELS = {9, 17, 27}


def materials():
    for name, rgb in COLOURS.items():
        base.write(f"resources/{MAT}/{name}.json",
                   {"type": "Material", "fields": {"shader": "Standard", "colors": {"_Color": base.colour(rgb)}}})
    base.write(f"resources/{MAT}/BossIconUnlit.json",
               {"type": "Material", "fields": {"shader": "Unlit/Color", "colors": {"_Color": base.colour(COLOURS["BossIcon"])}}})


def shape(name, mesh, material, position, scale, rotation=None, children=None, collider=False):
    entry = {"name": name, "position": position, "scale": scale,
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{mesh}"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [material]}}]}
    if collider:
        entry["components"].append({"type": "BoxCollider", "fields": {}})
    if rotation:
        entry["rotation"] = rotation
    if children:
        entry["children"] = children
    return entry


def health_bar():
    """"Health bar Gradual": frame (0), orange fill (1), red fill (2) and the boss's icon (3, hidden
    on ordinary tanks). Each fill is a pivot at the bar's left end scaled along x."""
    width, height = 3.0, 0.36

    def fill(name, material_name, toward_camera):
        return base.node(name, base.vec(-width / 2, 0, toward_camera),
                         [base.box("Bar", material_name, base.vec(width / 2, 0, 0), base.vec(width, height, 0.04))])

    icon = shape("Boss Icon", "Cube", f"{MAT}/BossIconUnlit", base.vec(-width / 2 - 0.4, 0, -0.06), base.vec(0.4, 0.4, 0.04),
                 base.vec(0, 0, 45))
    icon["active"] = False
    entry = base.node("Health bar Gradual", base.vec(0, 2.6, 0), [
        base.box("Frame", "HealthFrame", base.vec(0, 0, 0), base.vec(width + 0.16, height + 0.16, 0.04)),
        fill("HP_O", "HealthOrange", -0.04), fill("HP_R", "HealthRed", -0.08), icon])
    # The tanks face the hero; until the bar turns to the camera its front faces the hero too.
    entry["rotation"] = base.vec(0, 180, 0)
    entry["active"] = False
    return entry


def tower(rocket):
    """The tower turns; the cannon pitches; the shot leaves at FirePoint, clear of the tank's own
    colliders. A rocket tank's first cannon child is its rack, which rises at the alarm."""
    gun = f"{MAT}/Gun"
    cannon_children = [
        shape("Barrel", "Cylinder", gun, base.vec(0, 0, 0.9), base.vec(0.16, 0.9, 0.16), base.vec(90, 0, 0)),
        shape("Muzzle", "Cylinder", gun, base.vec(0, 0, 1.8), base.vec(0.24, 0.12, 0.24), base.vec(90, 0, 0)),
        base.node("FirePoint", base.vec(0, 0, 2.15))]
    if rocket:
        mounts = [base.node(f"Mount {i + 1}", base.vec(x, 0.22, 0.1)) for i, x in enumerate([-0.22, 0.22])]
        rack = shape("Rack", "Cube", f"{MAT}/Rack", base.vec(0, 0.25, -0.3), base.vec(0.8, 0.18, 0.9))
        cannon_children.insert(0, base.node("Launcher", base.vec(0, 0.35, -0.4), [rack] + mounts))
    cannon = base.node("Cannon", base.vec(0, 0.05, 0.55), cannon_children)
    hatch = shape("Hatch", "Cylinder", f"{MAT}/HullDark", base.vec(-0.25, 0.3, -0.25), base.vec(0.4, 0.06, 0.4))
    # Unscaled, so that its scale does not stretch what it carries; the collider has the tower's size.
    body = base.node("Tank tower", base.vec(0, 1.0, -0.15), [
        shape("Tower Shell", "Cube", f"{MAT}/Tower", base.vec(0, 0, 0), base.vec(1.3, 0.5, 1.5)),
        shape("Tower Top", "Cube", f"{MAT}/Tower", base.vec(0, 0.3, -0.1), base.vec(1.0, 0.12, 1.1)),
        hatch, cannon], [{"type": "BoxCollider", "fields": {"size": base.vec(1.3, 0.5, 1.5)}}])
    return body


def model(name, position, fields, rocket=False, yaw=180.0):
    """An enemy tank: hull (with its collider), two tracks, the tower and the health bar."""
    hull = f"{MAT}/Hull"
    parts = [
        shape("Hull", "Cube", hull, base.vec(0, 0.5, 0), base.vec(1.9, 0.5, 3.0), collider=True),
        shape("Hull Front", "Cube", f"{MAT}/HullDark", base.vec(0, 0.42, 1.55), base.vec(1.7, 0.32, 0.25)),
        shape("Track L", "Cube", f"{MAT}/Track", base.vec(-1.05, 0.3, 0), base.vec(0.35, 0.6, 3.2)),
        shape("Track R", "Cube", f"{MAT}/Track", base.vec(1.05, 0.3, 0), base.vec(0.35, 0.6, 3.2)),
        tower(rocket),
        health_bar()]
    component = {"type": "EnemyTank", "fields": dict({"crashTankMaterial": "StandIn/Materials/CrashTank"}, **fields)}
    if rocket:
        launcher = f"{ENEMIES}/{name}/Tank tower/Cannon/Launcher"
        component["fields"]["rocketsPosList"] = [f"{launcher}/Mount 1", f"{launcher}/Mount 2"]
    return {"name": name, "position": position, "rotation": base.vec(0, yaw, 0),
            "components": [component, {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}],
            "children": parts}


def route(name, points, circuit=False):
    """A point list; with `circuit` it also carries the looping route followNavPoint steers along."""
    children = [base.node(point_name, position) for point_name, position in points]
    entry = base.node(name, children=children)
    if circuit:
        entry["components"] = [{"type": "WaypointCircuit", "fields": {
            "waypointList": {"items": [f"{ENEMIES}/{name}/{point_name}" for point_name, _ in points]}}}]
    return entry


def enemies():
    """Three tanks: one stands, one patrols back and forth until the alarm, and the rocket tank
    drives up to its firing point when alarmed."""
    e = ENEMIES
    patrol = route("Patrol Points", [("Patrol 1", base.vec(-1.5, 0, 18)), ("Patrol 2 W", base.vec(1.5, 0, 18)),
                                     ("Patrol 3 R", base.vec(3.5, 0, 17))])
    circuit = route("Circuit Points", [("Loop 1", base.vec(-3, 0, 21)), ("Loop 2", base.vec(3, 0, 21)),
                                       ("Loop 3", base.vec(3, 0, 16)), ("Loop 4", base.vec(-3, 0, 16))], circuit=True)
    attack = route("Attack Points", [("Advance 1 S", base.vec(5.2, 0, 11.5))])
    return [
        model("Enemy 1", base.vec(-6, 0, 14), {}),
        model("Enemy 2", base.vec(0, 0, 18), {"idleLogic": 1, "waypointsContainer": f"{e}/Patrol Points",
                                              "atackWaypointsContainer": f"{e}/Patrol Points", "tankMaxSpeed": 1.2}),
        model("Enemy 3", base.vec(6, 0, 13), {"enemyBulletType": ROCKET, "atackLogic": 1,
                                              "atackWaypointsContainer": f"{e}/Attack Points"}, rocket=True),
        patrol, circuit, attack]


def level_overrides(level):
    """Per level: the first two tanks' gun kinds, perks from level 11 on, the patrol on a looping
    circuit on even levels, and a boss in the middle on the boss levels."""
    guns = [STANDART, TWO_SHOOTS, FIRE, LASER]
    perks = (level - 1) // 10
    first = {"enemyBulletType": guns[(level - 1) % len(guns)], "healthPerks": perks, "damagePerks": perks}
    second = {"enemyBulletType": guns[level % len(guns)] if level > 1 else STANDART, "healthPerks": perks, "damagePerks": perks}
    if level % 2 == 0:
        second.update({"followNavPoint": True, "waypointsContainer": f"{ENEMIES}/Circuit Points",
                       "atackWaypointsContainer": f"{ENEMIES}/Circuit Points"})
    if level in BOSS_LEVELS or (level > 27 and level % 10 == 7):
        second.update({"boss": True, "healthBoss": 2500 + 100 * level, "firePowerBoss": 120, "fireRateBoss": 4, "showSkull": True})
    third = {"healthPerks": perks, "damagePerks": perks}
    return [{"path": f"Enemies/Enemy {i + 1}", "components": [{"type": "EnemyTank", "fields": fields}]}
            for i, fields in enumerate([first, second, third])]
