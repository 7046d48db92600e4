"""The campaign's enemy tanks: models from primitives (hull on tracks, a tower with a gun on a
pitching cannon, a missile rack on the rocket tank, a world health bar) and the point lists they
drive, with the orders in the points' names ("W" wait, "S" stop for good, "R" turn back).

make_levels.py builds each tank of the level table with tank() and its routes with route_node().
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
    if circuit:
        return base.circuit(name, points, ENEMIES)
    return base.node(name, children=[base.node(point_name, position) for point_name, position in points])


GUN_INDEX = {"Standart": STANDART, "TwoShoots": TWO_SHOOTS, "Fire": FIRE, "Rocket": ROCKET, "Laser": LASER}


def tank(entry, routes, level):
    """An enemy tank of the level table: its gun, perks, idle patrol (a looping circuit is followed
    as one), the attack route it advances along, and a boss's own health, power and fire rate."""
    level_fields = {"enemyBulletType": GUN_INDEX[entry.get("gun", "Standart")]}
    if "perks" in entry:
        level_fields.update({"healthPerks": entry["perks"], "damagePerks": entry["perks"]})
    if entry.get("idleRoute"):
        level_fields.update({"idleLogic": 1, "waypointsContainer": f"{ENEMIES}/{entry['idleRoute']}"})
        if routes[entry["idleRoute"]]["circuit"]:
            level_fields["followNavPoint"] = True
    if entry.get("attack") == "Advance":
        level_fields["atackLogic"] = 1
    if entry.get("attackRoute"):
        level_fields["atackWaypointsContainer"] = f"{ENEMIES}/{entry['attackRoute']}"
    level_fields.update(entry.get("tuning", {}))
    if entry.get("boss"):
        level_fields.update(boss_fields(level))
    x, z = entry["at"]
    return model(entry["name"], base.vec(x, 0, z), level_fields, rocket=entry.get("gun") == "Rocket", yaw=entry["yaw"])


# A boss tank's health grows with the level up to this one's; the last bosses are harder by the enemies around them.
BOSS_HEALTH_LEVEL = 47


def boss_fields(level):
    return {"boss": True, "healthBoss": 2500 + 100 * min(level, BOSS_HEALTH_LEVEL), "firePowerBoss": 120, "fireRateBoss": 4,
            "showSkull": True}


def route_node(entry):
    """A tank route of the level table under the level's enemies."""
    return route(entry["name"], base.table_points(entry), circuit=entry["circuit"])
