"""The campaign's level table: the 77 levels, one row each, and the rules that lay a row out as the
level's enemies, routes and scenery. make_levels.py writes the laid-out table to
content/tables/Campaign.json (every level with its vehicle mode, biome, terrain, decorative circles,
enemies by kind with their routes, point lists and alarm delays, scenery and boss flag) and builds
each level's scene from it; content-check reads that file back and checks it.

To add or change a level, edit its row in LEVELS below and run make_levels.py.

Rows:
- `classic(level, ...)`: the first levels' three tanks (one standing, one on patrol, a rocket tank that
  advances), shifted a little from level to level, with infantry, scenery and defences added by name.
- `row(level, mode, biome, terrain, circles, **mix)`: a level laid out from its mix of enemies:
  tanks, rifles, rockets (soldiers), jeeps, turrets, guns (anti-aircraft guns), mechs, robots,
  mines, a boss ("Tank", "Mech" or "Robot") and scenery by name. Each kind fills its own slots of the
  field in order, so a kind's place reads the same from level to level.
- Vehicle levels: `helicopter(level, ...)`, `drone(level, ...)`, `plane(level, ...)`.

Kinds of the air and naval enemies join ENEMY_KINDS (and content-check's list) once they can be built.
"""

import json

import scenery

LEVEL_COUNT = 77
MODES = ["Tank", "Helicopter", "Plane", "FPVDrone"]  # Hero::GameTypes 0..3
BIOMES = ["Desert", "Green", "Snow"]
TERRAINS = ["Flat", "Dunes", "Hills", "Ridge", "Forest"]
CIRCLES = ["Rocks", "Craters", "Posts", "Wrecks"]
ENEMY_KINDS = ["Tank", "Rifleman", "RocketSoldier", "Jeep", "Turret", "Zenitka", "Mech", "Robot"]
SCENERY_KINDS = ["House", "Fence", "Shed", "Tower", "Gate", "Barrel", "Mine", "Bunker", "JeepWreck", "Wall", "CampBunker"]
GUNS = ["Standart", "TwoShoots", "Fire", "Rocket", "Laser"]  # EnemyTank::EnemyBulletTypes
ROTATING_GUNS = ["Standart", "TwoShoots", "Fire", "Laser"]


def boss_level(level):
    """The level type the analytics report: 9, 17, 27 and every level above 27 ending in 7."""
    return level in (9, 17, 27) or (level > 27 and level % 10 == 7)


# The enemy tanks' perks (each adds health and damage) grow one every ten levels up to this cap (level 31): past it
# the starting tank could not outlast them, so the later levels grow harder by their mix instead.
MAX_PERKS = 3


def perks(level):
    return min((level - 1) // 10, MAX_PERKS)


def p(x, z):
    return [round(float(x), 2), round(float(z), 2)]


def enemy(kind, name, x, z, yaw=180.0, **extra):
    entry = {"kind": kind, "name": name, "at": p(x, z), "yaw": float(yaw)}
    if "height" in extra:
        extra["height"] = round(float(extra["height"]), 2)
    entry.update({k: v for k, v in extra.items() if v is not None})
    return entry


def route(name, points, circuit=False):
    return {"name": name, "circuit": circuit, "points": [{"name": n, "at": p(x, z)} for n, (x, z) in points]}


def prop(kind, name, x, z, yaw=0.0, **tuning):
    entry = {"kind": kind, "name": name, "at": p(x, z), "yaw": float(yaw)}
    if tuning:
        entry["tuning"] = tuning
    return entry


def level_entry(level, mode, biome, terrain, circles, enemies, routes=(), scenery=(), waves=None):
    entry = {"level": level, "mode": mode, "biome": biome, "terrain": terrain, "circles": list(circles),
             "boss": boss_level(level), "enemies": list(enemies), "routes": list(routes), "scenery": list(scenery)}
    if waves:
        entry["waves"] = waves
    return entry


def biome_of(level):
    """The worlds cycle through the biomes ten levels at a time."""
    return BIOMES[((level - 1) // 10) % len(BIOMES)]


# ---- the first levels: three tanks, then what each level brings ----

def classic_tanks(level, boss=None):
    """One tank stands, one patrols (a looping circuit on even levels), a rocket tank advances to its
    firing point at the alarm. The three stand a little apart from level to level."""
    s = ((level * 7) % 5) - 2
    k = perks(level)
    first_gun = ROTATING_GUNS[(level - 1) % 4]
    second_gun = ROTATING_GUNS[level % 4] if level > 1 else "Standart"
    circuit = level % 2 == 0
    patrol = "Circuit Points" if circuit else "Patrol Points"
    if circuit:
        routes = [route("Circuit Points", [("Loop 1", (-3 + s, 21)), ("Loop 2", (3 + s, 21)), ("Loop 3", (3 + s, 16)),
                                           ("Loop 4", (-3 + s, 16))], circuit=True)]
    else:
        routes = [route("Patrol Points", [("Patrol 1", (-1.5 + s, 18)), ("Patrol 2 W", (1.5 + s, 18)), ("Patrol 3 R", (3.5 + s, 17))])]
    routes.append(route("Attack Points", [("Advance 1 S", (5.2 + s, 11.5))]))
    tanks = [enemy("Tank", "Enemy 1", -6 + s, 14, gun=first_gun, perks=k),
             enemy("Tank", "Enemy 2", s, 18, gun=second_gun, perks=k, idleRoute=patrol, attackRoute=patrol,
                   tuning={"tankMaxSpeed": 1.2}, boss=True if boss == "Tank" else None),
             enemy("Tank", "Enemy 3", 6 + s, 13, gun="Rocket", perks=k, attack="Advance", attackRoute="Attack Points")]
    return tanks, routes


def classic(level, biome=None, terrain="Flat", circles=("Rocks", "Craters"), extra=(), extra_routes=(), scenery=(), boss=None):
    tanks, routes = classic_tanks(level, boss)
    return level_entry(level, "Tank", biome or biome_of(level), terrain, circles, tanks + list(extra), routes + list(extra_routes),
                       scenery)


# Level 2: riflemen, a rocket soldier, a patrol and a jeep on its circuit, around a farm.
LEVEL_2_INFANTRY = [
    enemy("Rifleman", "Rifleman 1", -1.0, 15.0),
    enemy("Rifleman", "Rifleman 2", 2.5, 19.0, idle="Stroll", tuning={"walkRadius": 3.0}),
    enemy("RocketSoldier", "Rocket Soldier", 5.0, 16.0),
    enemy("Rifleman", "Patrol Soldier", -3.0, 18.0, idleRoute="Patrol"),
    enemy("Jeep", "Jeep", -7.0, 30.0, yaw=90.0, idleRoute="Jeep Route", attackRoute="Jeep Route",
          tuning={"idleJeepSpeed": 3.0, "atackJeepSpeed": 5.0}),
]
LEVEL_2_ROUTES = [route("Patrol", [("P1", (-3.0, 18.0)), ("P2 W", (0.0, 18.5)), ("P3 R", (3.0, 18.0))]),
                  route("Jeep Route", [("J1", (-7.0, 30.0)), ("J2", (7.0, 30.0)), ("J3 W", (7.0, 22.0)), ("J4", (-7.0, 22.0))],
                        circuit=True)]
LEVEL_2_SCENERY = [prop("House", "House", -6, 24), prop("Fence", "Fence 1", -2.5, 9), prop("Fence", "Fence 2", 2.5, 9),
                   prop("Shed", "Shed", 8, 20), prop("Tower", "Tower", 7, 27)] + \
                  [prop("Barrel", f"Barrel {i + 1}", x, 12) for i, x in enumerate([-4.0, -3.0, -2.0])]

# Level 3: a runner who takes cover at the alarm, a jeep that shoots at points, a jeep wreck, a rifleman at
# an upper window of the house.
HOUSE_3 = (5.0, 25.0)
HOUSE_3_FLOOR = 1.55  # the upper floor: a soldier on it shows head and chest in a top-row window
LEVEL_3_INFANTRY = [
    enemy("Rifleman", "Rifleman 1", -2.0, 16.0),
    enemy("Rifleman", "Rifleman 2", 1.5, 20.0, idle="Stroll"),
    enemy("RocketSoldier", "Rocket Soldier 1", -5.0, 19.0),
    enemy("Rifleman", "Runner", 0.0, 18.0, attackRoute="Attack", tuning={"runSpeed": 3.0}),
    enemy("Jeep", "Jeep", -8.0, 28.0, yaw=90.0, idleRoute="Jeep Route", attack="Points", alarmDelay=1.0),
    # On the house's upper floor behind its top-row window; facing -z, his rifle (0.22 to his right) is in
    # the middle of the hole.
    enemy("Rifleman", "Window Soldier", scenery.behind_window(HOUSE_3, 3, 0.8)[0] + 0.22, scenery.behind_window(HOUSE_3, 3, 0.8)[1],
          height=HOUSE_3_FLOOR + 0.05, inHouse="House"),
]
LEVEL_3_ROUTES = [route("Attack", [("A1", (0.0, 14.0)), ("A2 W", (2.0, 12.5)), ("A3 S", (-1.0, 12.0))]),
                  route("Jeep Route", [("J1", (-8.0, 28.0)), ("J2 W", (8.0, 28.0)), ("J3", (0.0, 20.0))], circuit=True)]
LEVEL_3_SCENERY = [prop("House", "House", *HOUSE_3, windows=[[1, 1], [2, 1], [3, 2], [0, 2]], door=[0, 0], uv=[0.5, 0.4],
                        floor=HOUSE_3_FLOOR),
                   prop("Gate", "Gate", -3, 10), prop("Tower", "Tower", -8, 24), prop("Fence", "Fence", 3, 9, 10.0)] + \
                  [prop("Barrel", f"Barrel {i + 1}", x, z) for i, (x, z) in enumerate([(1, 14), (2, 14.6), (3, 15.2), (4, 15.8)])] + \
                  [prop("JeepWreck", "Jeep wreck", 9.0, 14.0, 30.0)]

LEVEL_4_SCENERY = [prop("House", "House West", -8, 25, cols=3), prop("House", "House East", 6, 27, uv=[0.2, 0.8]),
                   prop("Shed", "Shed", -1, 22), prop("Fence", "Fence 1", -4, 9, -8.0), prop("Fence", "Fence 2", 4, 9, 8.0),
                   prop("Tower", "Tower", 0, 30)] + \
                  [prop("Barrel", f"Barrel {i + 1}", x, z) for i, (x, z) in enumerate([(-5, 16), (-4, 16.5), (4, 15), (5, 15.5)])]

# Levels 6 and 7: pop-up turrets and anti-aircraft guns with mines in front and a bunker.
LEVEL_6_DEFENCES = [enemy("Turret", "Turret West", -9, 21, yaw=0.0), enemy("Turret", "Turret East", 9, 23, yaw=0.0),
                    enemy("Zenitka", "Zenitka", -3, 29)]
LEVEL_6_SCENERY = [prop("Mine", "Mine 1", -3, 8), prop("Mine", "Mine 2", 3, 7)]
LEVEL_7_DEFENCES = [enemy("Zenitka", "Zenitka West", -10, 26), enemy("Zenitka", "Zenitka East", 10, 28),
                    enemy("Turret", "Turret", 0, 24, yaw=0.0)]
LEVEL_7_SCENERY = [prop("Bunker", "Bunker", -4, 20), prop("Mine", "Mine 1", -6, 9), prop("Mine", "Mine 2", 0, 8), prop("Mine", "Mine 3", 6, 9)]


# ---- laid-out levels: each kind has its slots on the field ----

# (x, z) slots, nearest first; the hero stands at (0, -7) behind its cover and aims along +z.
TANK_SLOTS = [(-6, 14), (0, 18), (6, 13), (-3, 23), (4, 24), (-9, 18), (9, 19), (1, 29)]
RIFLE_SLOTS = [(-1.5, 12), (2.5, 15), (-4, 16.5), (4.5, 17.5), (-7.5, 12), (7.5, 11), (-1, 21), (2, 21.5)]
ROCKET_SLOTS = [(1, 13.5), (-3, 19.5), (6, 20.5), (-6.5, 21)]
TURRET_SLOTS = [(-10, 22), (10, 23), (-1, 26), (6, 28)]
GUN_SLOTS = [(-5, 30), (9, 31), (-11, 28)]
MECH_SLOTS = [(-6, 25.5), (12, 27)]
# The side (-1 west, +1 east) of each mech slot's loop: the west mech's stays clear of the line from the hero to
# the gun behind it, the east mech's keeps the line from the hero to it clear of the house before it.
MECH_LOOP_SIDES = [-1, -1]
ROBOT_SLOT = (2, 32)
MINE_SLOTS = [(-3, 8), (3, 7.5), (0, 9), (-6, 9), (6, 9)]
# Scenery sets by name: what stands around the enemies, clear of the lines from the hero to their slots.
SCENERY_SETS = {
    "Farm": [prop("House", "House", -12, 26, cols=3), prop("Shed", "Shed", 12, 16), prop("Fence", "Fence 1", -3, 9),
             prop("Fence", "Fence 2", 3, 9)],
    "Village": [prop("House", "House West", -13, 24, cols=3), prop("House", "House East", 12, 30, uv=[0.2, 0.8]),
                prop("Tower", "Tower", -8, 34)],
    "Outpost": [prop("Tower", "Tower West", -12, 20), prop("Tower", "Tower East", 12, 25), prop("Bunker", "Bunker", 13, 14)],
    "Depot": [prop("Barrel", f"Barrel {i + 1}", x, z) for i, (x, z) in enumerate([(-5, 10.5), (-4, 11), (4.5, 10), (5.5, 10.5)])]
             + [prop("Shed", "Shed", -12, 14), prop("Gate", "Gate", 0, 8)],
    "Ruins": [prop("House", "House", 13, 22, cols=3, windows=[[1, 1], [2, 2]], uv=[0.5, 0.4]), prop("JeepWreck", "Wreck", -11, 15, 40.0),
              prop("Fence", "Fence", -4, 9, -12.0)],
}


def tank_role(i, level, boss):
    """What the i-th tank does: stand, patrol, advance with rockets, or drive a circuit."""
    k = perks(level)
    gun = ROTATING_GUNS[(level + i) % 4]
    x, z = TANK_SLOTS[i]
    name = f"Enemy {i + 1}"
    if boss and i == 1:
        return enemy("Tank", name, x, z, gun=gun, perks=k, boss=True), []
    role = i % 4
    if role == 0:
        return enemy("Tank", name, x, z, gun=gun, perks=k), []
    if role == 1:
        points = f"{name} Patrol"
        r = route(points, [(f"{name} P1", (x - 2, z)), (f"{name} P2 W", (x + 2, z)), (f"{name} P3 R", (x + 3, z - 1))])
        return enemy("Tank", name, x, z, gun=gun, perks=k, idleRoute=points, attackRoute=points, tuning={"tankMaxSpeed": 1.2}), [r]
    if role == 2:
        points = f"{name} Advance"
        r = route(points, [(f"{name} A1 S", (x * 0.85, z - 2.5))])
        return enemy("Tank", name, x, z, gun="Rocket", perks=k, attack="Advance", attackRoute=points), [r]
    points = f"{name} Circuit"
    r = route(points, [(f"{name} L1", (x - 2.5, z + 2)), (f"{name} L2", (x + 2.5, z + 2)), (f"{name} L3", (x + 2.5, z - 2)),
                       (f"{name} L4", (x - 2.5, z - 2))], circuit=True)
    return enemy("Tank", name, x, z, gun=gun, perks=k, idleRoute=points, attackRoute=points), [r]


def soldier_role(kind, i, slots, name):
    x, z = slots[i]
    if kind == "Rifleman" and i % 3 == 1:
        return enemy(kind, name, x, z, idle="Stroll", tuning={"walkRadius": 2.5}), []
    if kind == "Rifleman" and i % 3 == 2:
        points = f"{name} Walk"
        r = route(points, [(f"{name} W1", (x, z)), (f"{name} W2 W", (x + 2.5, z + 0.5)), (f"{name} W3 R", (x + 4, z))])
        return enemy(kind, name, x, z, idleRoute=points), [r]
    return enemy(kind, name, x, z), []


# A mech's walk along its loop: slow enough that a shell fired at it still finds it.
MECH_WALK_SPEED = 1.0


def mech_role(name, x, z, yaw, side, jump=False, boss=None):
    """A mech and the small loop it walks behind where it stands, 2.5 units to its `side`, keeping its guns
    on the hero (it walks backward while the hero is behind it). A walking mech is on the loop from the
    start; a jumping one stands until the alarm, jumps onto the loop and jumps across its far side ("J")."""
    points = f"{name} Circuit"
    w = 2.5 * side
    corners = [(x, z + 1), (x + w, z + 1), (x + w, z + 3.5), (x, z + 3.5)]
    names = [f"{name} C{j + 1}" + (" J" if jump and j == 2 else "") for j in range(len(corners))]
    r = route(points, list(zip(names, corners)), circuit=True)
    idle = {"idle": "Jump"} if jump else {"idleRoute": points}
    return enemy("Mech", name, x, z, yaw=yaw, attackRoute=points, boss=boss, tuning={"idleSpeed": MECH_WALK_SPEED}, **idle), [r]


JEEP_ROUTES = [
    [(-9, 33), (9, 33), (9, 25), (-9, 25)],
    [(10, 36), (-10, 36), (-4, 27), (6, 27)],
]


def row(level, mode="Tank", biome=None, terrain="Flat", circles=("Rocks", "Craters"), tanks=3, rifles=0, rockets=0,
        jeeps=0, turrets=0, guns=0, mechs=0, robots=0, mines=0, boss=None, scenery=None):
    """A tank level laid out from its mix: each kind takes its slots in order."""
    enemies, routes = [], []
    props = list(SCENERY_SETS[scenery]) if scenery else []
    props += [prop("Mine", f"Mine {i + 1}", *MINE_SLOTS[i]) for i in range(mines)]
    for i in range(tanks):
        e, r = tank_role(i, level, boss == "Tank")
        enemies.append(e)
        routes += r
    for i in range(rifles):
        e, r = soldier_role("Rifleman", i, RIFLE_SLOTS, f"Rifleman {i + 1}")
        enemies.append(e)
        routes += r
    for i in range(rockets):
        e, r = soldier_role("RocketSoldier", i, ROCKET_SLOTS, f"Rocket Soldier {i + 1}")
        enemies.append(e)
        routes += r
    for i in range(jeeps):
        points = JEEP_ROUTES[i]
        name = f"Jeep {i + 1}"
        r = route(f"{name} Route", [(f"J{j + 1}" + (" W" if j == 2 else ""), pt) for j, pt in enumerate(points)], circuit=True)
        routes.append(r)
        yaw = 90.0 if points[1][0] > points[0][0] else 270.0
        enemies.append(enemy("Jeep", name, *points[0], yaw=yaw, idleRoute=r["name"], attackRoute=r["name"], alarmDelay=0.5 * i,
                             tuning={"idleJeepSpeed": 3.0, "atackJeepSpeed": 4.5}))
    for i in range(turrets):
        x, z = TURRET_SLOTS[i]
        enemies.append(enemy("Turret", f"Turret {i + 1}", x, z, yaw=0.0, alarmDelay=0.5 + 0.4 * i))
    for i in range(guns):
        x, z = GUN_SLOTS[i]
        enemies.append(enemy("Zenitka", f"Zenitka {i + 1}", x, z))
    for i in range(mechs):
        x, z = MECH_SLOTS[i]
        e, r = mech_role(f"Mech {i + 1}" if mechs > 1 else "Mech", x, z, yaw=186.0 if x > 0 else 174.0, side=MECH_LOOP_SIDES[i],
                         jump=(level + i) % 2 == 1, boss=True if boss == "Mech" and i == 0 else None)
        enemies.append(e)
        routes += r
    for i in range(robots):
        x, z = ROBOT_SLOT
        routes.append(route("Robot Route", [("R1", (x, z)), ("R2 W", (1.5, 29)), ("R3 S", (2.5, 25)), ("R4", (x + 3, z + 5))], circuit=True))
        enemies.append(enemy("Robot", "Robot", x, z, yaw=200.0, attackRoute="Robot Route", lasers="Robot House",
                             boss=True if boss == "Robot" else None))
        props.append(prop("House", "Robot House", -6, 38, cols=3, depth=3))
    return level_entry(level, mode, biome or biome_of(level), terrain, circles, enemies, routes, props)


# ---- vehicle levels ----

HELICOPTER_CAMP = [(-8, 40, 160), (6, 48, 200), (-2, 56, 180), (12, 36, 220), (-14, 52, 150), (16, 60, 210)]
CAMP_BUNKERS = [(-14, 46), (16, 52), (2, 64), (-6, 30)]


def helicopter(level, tanks=4, biome="Green", terrain="Hills", circles=("Rocks", "Craters")):
    k = perks(level)
    enemies = [enemy("Tank", f"Enemy {i + 1}", x, z, yaw=yaw, perks=k if level > 5 else None)
               for i, (x, z, yaw) in enumerate(HELICOPTER_CAMP[:tanks])]
    camp = [prop("CampBunker", f"Bunker {i + 1}", x, z) for i, (x, z) in enumerate(CAMP_BUNKERS)]
    return level_entry(level, "Helicopter", biome, terrain, circles, enemies, scenery=camp)


DRONE_TARGETS = [((-9, 22), 170), ((2, 30), 185), ((11, 19), 200), ((-4, 34), 175), ((8, 36), 190)]
DRONE_WALLS = [((-9, 18), 6, -10), ((2, 25.5), 7, 0), ((11, 15), 5, 20), ((0, 5), 5, 0), ((-4, 30), 6, 5), ((8, 32), 5, -15)]


def drone(level, tanks=3, biome="Green", terrain="Forest", circles=("Rocks", "Craters")):
    k = perks(level)
    enemies = [enemy("Tank", f"Enemy {i + 1}", x, z, yaw=yaw, perks=k if level > 8 else None)
               for i, ((x, z), yaw) in enumerate(DRONE_TARGETS[:tanks])]
    walls = [prop("Wall", f"Wall {i + 1}", x, z, yaw, width=w) for i, ((x, z), w, yaw) in enumerate(DRONE_WALLS[:tanks + 1])]
    return level_entry(level, "FPVDrone", biome, terrain, circles, enemies, scenery=walls)


def plane(level, count=8, on_stage=3, biome=None):
    return level_entry(level, "Plane", biome or biome_of(level), "Flat", ("Posts", "Craters"), [],
                       waves={"count": count, "onStage": on_stage})


# ---- the table ----

# Level 9's mech walks its loop from the start, so it is on its feet and aiming the moment the alarm goes.
LEVEL_9_MECH, LEVEL_9_ROUTES = mech_role("Mech", 3.5, 25, yaw=186.0, side=1)

LEVELS = [
    classic(1),
    classic(2, extra=LEVEL_2_INFANTRY, extra_routes=LEVEL_2_ROUTES, scenery=LEVEL_2_SCENERY),
    classic(3, extra=LEVEL_3_INFANTRY, extra_routes=LEVEL_3_ROUTES, scenery=LEVEL_3_SCENERY),
    classic(4, scenery=LEVEL_4_SCENERY),
    helicopter(5, tanks=4),
    classic(6, extra=LEVEL_6_DEFENCES, scenery=LEVEL_6_SCENERY),
    classic(7, extra=LEVEL_7_DEFENCES, scenery=LEVEL_7_SCENERY),
    drone(8, tanks=3),
    classic(9, extra=[LEVEL_9_MECH], extra_routes=LEVEL_9_ROUTES, boss="Tank"),
    # The robot lasers its house until the alarm, then walks its loop toward the hero.
    level_entry(10, "Tank", "Desert", "Flat", ("Rocks", "Craters"),
                [enemy("Robot", "Robot", 3, 30, yaw=206.0, attackRoute="Attack Route", lasers="House")],
                [route("Attack Route", [("P1", (3, 30)), ("P2 W", (0, 25)), ("P3 S", (1, 19)), ("P4", (6, 35))], circuit=True)],
                [prop("House", "House", -6, 22, cols=3, depth=3, windows=[[1, 1], [2, 1], [1, 2]], uv=[0.4, 0.7])]),
    row(11, terrain="Dunes", circles=("Craters", "Rocks"), tanks=3, rifles=2, rockets=1),
    plane(12, count=8),
    row(13, terrain="Dunes", tanks=3, rifles=2, jeeps=1, scenery="Farm"),
    helicopter(14, tanks=4, biome="Desert", terrain="Dunes"),
    row(15, terrain="Ridge", circles=("Posts", "Rocks"), tanks=3, rifles=3, turrets=1, mines=2),
    row(16, terrain="Dunes", tanks=4, rockets=1, guns=1, scenery="Depot"),
    row(17, terrain="Ridge", circles=("Wrecks", "Craters"), tanks=4, rifles=2, boss="Tank", scenery="Outpost"),
    row(18, terrain="Dunes", tanks=3, rifles=2, rockets=1, jeeps=1, turrets=1),
    drone(19, tanks=3, biome="Desert", terrain="Dunes"),
    row(20, terrain="Ridge", tanks=3, rifles=2, mechs=1, scenery="Village"),
    row(21, terrain="Hills", tanks=4, rifles=2, turrets=2, mines=2),
    plane(22, count=9),
    row(23, terrain="Forest", tanks=4, rifles=3, rockets=1, jeeps=1, scenery="Farm"),
    helicopter(24, tanks=5),
    row(25, terrain="Hills", circles=("Posts", "Craters"), tanks=3, rifles=2, guns=2, turrets=1, scenery="Outpost"),
    row(26, terrain="Forest", tanks=4, rifles=2, mechs=1, mines=3),
    row(27, terrain="Hills", circles=("Wrecks", "Rocks"), tanks=3, rifles=2, rockets=1, mechs=1, boss="Mech", scenery="Ruins"),
    row(28, terrain="Forest", tanks=4, rifles=3, jeeps=2, scenery="Village"),
    drone(29, tanks=4),
    row(30, terrain="Hills", tanks=4, rifles=2, rockets=1, turrets=2, guns=1),
    row(31, terrain="Ridge", tanks=4, rifles=3, mechs=1, scenery="Depot"),
    plane(32, count=10),
    row(33, terrain="Hills", circles=("Posts", "Rocks"), tanks=5, rifles=2, rockets=2, jeeps=1),
    helicopter(34, tanks=5, biome="Snow", terrain="Ridge"),
    row(35, terrain="Ridge", tanks=4, rifles=3, turrets=2, guns=1, mines=2, scenery="Outpost"),
    row(36, terrain="Forest", tanks=4, rifles=2, rockets=1, mechs=1, jeeps=1),
    row(37, terrain="Ridge", circles=("Wrecks", "Craters"), tanks=4, rifles=2, robots=1, boss="Robot"),
    row(38, terrain="Forest", tanks=5, rifles=3, rockets=1, turrets=1, scenery="Village"),
    drone(39, tanks=4, biome="Snow", terrain="Ridge"),
    row(40, terrain="Hills", tanks=4, rifles=2, mechs=2, scenery="Ruins"),
    row(41, terrain="Dunes", tanks=4, rifles=3, jeeps=1, mines=2),
    plane(42, count=10, on_stage=4),
    row(43, terrain="Ridge", circles=("Posts", "Craters"), tanks=4, rifles=3, rockets=2, turrets=2, scenery="Depot"),
    helicopter(44, tanks=5, biome="Desert", terrain="Dunes"),
    row(45, terrain="Dunes", tanks=4, rifles=2, rockets=1, mechs=1, robots=1),
    row(46, terrain="Ridge", tanks=5, rifles=3, jeeps=2, turrets=1, scenery="Farm"),
    row(47, terrain="Dunes", circles=("Wrecks", "Rocks"), tanks=5, rifles=2, turrets=1, boss="Tank", scenery="Outpost"),
    row(48, terrain="Ridge", tanks=4, rifles=3, rockets=2, guns=2, mines=3),
    drone(49, tanks=5, biome="Desert", terrain="Dunes"),
    row(50, terrain="Dunes", tanks=5, rifles=2, mechs=1, turrets=2, scenery="Village"),
    row(51, terrain="Forest", tanks=5, rifles=3, rockets=1, jeeps=1, robots=1),
    plane(52, count=11, on_stage=4),
    row(53, terrain="Hills", circles=("Posts", "Rocks"), tanks=5, rifles=4, rockets=2, turrets=2, guns=1, scenery="Ruins"),
    helicopter(54, tanks=6),
    row(55, terrain="Forest", tanks=5, rifles=3, mechs=2, mines=2),
    row(56, terrain="Hills", tanks=6, rifles=3, jeeps=2, scenery="Depot"),
    row(57, terrain="Forest", circles=("Wrecks", "Craters"), tanks=4, rifles=3, rockets=1, mechs=1, boss="Mech", scenery="Village"),
    row(58, terrain="Hills", tanks=5, rifles=4, rockets=2, turrets=2, guns=1),
    drone(59, tanks=5),
    row(60, terrain="Forest", tanks=5, rifles=3, mechs=1, robots=1, scenery="Farm"),
    row(61, terrain="Ridge", tanks=6, rifles=4, rockets=1, jeeps=2, mines=3),
    plane(62, count=12, on_stage=4),
    row(63, terrain="Hills", circles=("Posts", "Craters"), tanks=5, rifles=4, rockets=2, turrets=3, guns=1, scenery="Outpost"),
    helicopter(64, tanks=6, biome="Snow", terrain="Ridge"),
    row(65, terrain="Ridge", tanks=6, rifles=3, mechs=2, turrets=1, scenery="Ruins"),
    row(66, terrain="Forest", tanks=6, rifles=4, rockets=2, jeeps=2, guns=1),
    row(67, terrain="Ridge", circles=("Wrecks", "Rocks"), tanks=5, rifles=3, rockets=1, robots=1, boss="Robot", scenery="Village"),
    row(68, terrain="Forest", tanks=6, rifles=4, turrets=2, guns=1, mines=3),
    drone(69, tanks=5, biome="Snow", terrain="Ridge"),
    row(70, terrain="Hills", tanks=6, rifles=4, rockets=2, mechs=1, robots=1, scenery="Depot"),
    row(71, terrain="Dunes", tanks=6, rifles=4, rockets=2, jeeps=2, turrets=1),
    plane(72, count=12, on_stage=5),
    row(73, terrain="Ridge", circles=("Posts", "Rocks"), tanks=6, rifles=4, rockets=2, mechs=2, guns=1, scenery="Farm"),
    helicopter(74, tanks=6, biome="Desert", terrain="Dunes"),
    row(75, terrain="Dunes", tanks=6, rifles=4, rockets=2, turrets=1, guns=1, mines=3, scenery="Outpost"),
    row(76, terrain="Ridge", tanks=6, rifles=5, rockets=2, jeeps=2, mechs=1, scenery="Ruins"),
    row(77, terrain="Dunes", circles=("Wrecks", "Craters"), tanks=4, rifles=4, rockets=2, turrets=1, robots=1, boss="Tank",
        scenery="Village"),
]


def check():
    """The generator's own checks before anything is written (content-check repeats the table's)."""
    assert [e["level"] for e in LEVELS] == list(range(1, LEVEL_COUNT + 1)), "the table holds the levels 1 to 77 in order"
    for entry in LEVELS:
        where = f"level {entry['level']}"
        names = [e["name"] for e in entry["enemies"]]
        assert len(set(names)) == len(names), f"{where}: two enemies share a name"
        routes = {r["name"] for r in entry["routes"]}
        for e in entry["enemies"]:
            for key in ("idleRoute", "attackRoute"):
                assert e.get(key) is None or e[key] in routes, f"{where}: {e['name']} names no route of the level"
        if entry["boss"] and entry["mode"] == "Tank":
            assert any(e.get("boss") for e in entry["enemies"]), f"{where}: a boss level without a boss"
        # Enemies that stand where they start keep apart (those on the move leave their start at once).
        spots = [(e["name"], e["at"]) for e in entry["enemies"] if not e.get("idleRoute") and not e.get("idle")]
        for i, (a, pa) in enumerate(spots):
            for b, pb in spots[i + 1:]:
                d = ((pa[0] - pb[0]) ** 2 + (pa[1] - pb[1]) ** 2) ** 0.5
                assert d >= 2.4, f"{where}: {a} and {b} stand {d:.1f} apart"


def table_text():
    """The table as content/tables/Campaign.json: a level's fields on lines of their own, one line per
    enemy, route and piece of scenery."""
    def one(value):
        return json.dumps(value, separators=(", ", ": "))

    lines = ["{", '  "levels": [']
    for n, entry in enumerate(LEVELS):
        lines.append("    {")
        keys = list(entry.keys())
        for k_index, key in enumerate(keys):
            value = entry[key]
            comma = "," if k_index < len(keys) - 1 else ""
            if isinstance(value, list) and value and isinstance(value[0], dict):
                lines.append(f'      "{key}": [')
                lines += [f"        {one(item)}" + ("," if i < len(value) - 1 else "") for i, item in enumerate(value)]
                lines.append(f"      ]{comma}")
            else:
                lines.append(f'      "{key}": {one(value)}{comma}')
        lines.append("    }" + ("," if n < len(LEVELS) - 1 else ""))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"
