"""The land around a level's field: the terrain backdrop ("Flat", "Dunes", "Hills", "Ridge", "Forest")
and the two decorative circles a level switches between by its campaign loop (CircleSelect: "Rocks",
"Craters", "Posts", "Wrecks"), coloured by the level's biome.

Everything stands beside or behind the field the enemies hold (|x| beyond 14, or z beyond 36) or lies
flat on it, and carries no collider: it never stops a shot or a line of fire.
make_levels.py adds scene_objects(entry) to a level's scene and calls materials() once.
"""

import make_levels as base

ROOT = "Terrain"
CIRCLES_ROOT = "Circles"
# Per biome: ground mounds, rock, dark rock, foliage, trunk.
LOOKS = {
    "Desert": {"Mound": (0.78, 0.64, 0.4), "Rock": (0.66, 0.5, 0.34), "RockDark": (0.5, 0.38, 0.26), "Leaf": (0.4, 0.52, 0.24),
               "Trunk": (0.45, 0.34, 0.2)},
    "Green": {"Mound": (0.3, 0.48, 0.22), "Rock": (0.5, 0.5, 0.48), "RockDark": (0.36, 0.36, 0.35), "Leaf": (0.16, 0.38, 0.14),
              "Trunk": (0.36, 0.26, 0.16)},
    "Snow": {"Mound": (0.82, 0.86, 0.9), "Rock": (0.55, 0.57, 0.6), "RockDark": (0.4, 0.42, 0.46), "Leaf": (0.14, 0.3, 0.22),
             "Trunk": (0.3, 0.22, 0.16)},
}
MARKS = {"Scorch": (0.16, 0.14, 0.12), "Post": (0.9, 0.88, 0.8), "Rust": (0.42, 0.24, 0.14)}


def materials():
    for biome, looks in LOOKS.items():
        for name, rgb in looks.items():
            base.material(f"Terrain{biome}{name}", rgb)
    for name, rgb in MARKS.items():
        base.material(f"Terrain{name}", rgb)


def piece(name, mesh, material, x, y, z, sx, sy, sz, yaw=0.0):
    entry = base.box(name, material, base.vec(x, y, z), base.vec(sx, sy, sz))
    entry["components"][0]["fields"]["sharedMesh"] = f"Primitives/{mesh}"
    if yaw:
        entry["rotation"] = base.vec(0, yaw, 0)
    return entry


def backdrop(kind, biome, level):
    """Pieces placed by a fixed rule from the level number, so neighbouring levels differ."""
    m = lambda name: f"Terrain{biome}{name}"  # noqa: E731
    pieces = []
    salt = level * 13
    if kind == "Dunes":
        for i in range(7):
            side = -1 if i % 2 == 0 else 1
            x = side * (17 + (salt + i * 7) % 9)
            z = 8 + i * 7 + (salt % 5)
            pieces.append(piece(f"Dune {i + 1}", "Sphere", m("Mound"), x, 0, z, 9 + (i * 5 + salt) % 6, 3.2, 6, 20 * side))
        pieces.append(piece("Dune Far", "Sphere", m("Mound"), (salt % 11) - 5, 0, 48, 40, 6, 10))
    elif kind == "Hills":
        for i in range(5):
            x = -30 + i * 15 + (salt + i * 3) % 7
            h = 7 + (salt + i * 11) % 7
            pieces.append(piece(f"Hill {i + 1}", "Sphere", m("Mound"), x, 0, 46 + (i % 2) * 6, 16, h * 2, 12))
        for i in range(4):
            side = -1 if i % 2 == 0 else 1
            pieces.append(piece(f"Rock {i + 1}", "Cube", m("Rock"), side * (16 + (salt + i) % 5), 0.8, 6 + i * 8, 2.2, 1.6, 1.8,
                                (salt + i * 40) % 90))
    elif kind == "Ridge":
        for i in range(9):
            x = -36 + i * 9
            h = 5 + (salt + i * 7) % 9
            pieces.append(piece(f"Crag {i + 1}", "Cube", m("Rock" if i % 2 else "RockDark"), x, h / 2, 44 + (i * 5 + salt) % 6,
                                8, h, 6, (i * 17 + salt) % 30 - 15))
        for side in (-1, 1):
            pieces.append(piece(f"Wall {'L' if side < 0 else 'R'}", "Cube", m("RockDark"), side * 20, 2.0, 20, 4, 4, 30, side * 6))
    elif kind == "Forest":
        for i in range(14):
            side = -1 if i % 2 == 0 else 1
            x = side * (16 + (salt + i * 5) % 10)
            z = 2 + i * 3.5
            tall = 4 + (i * 3 + salt) % 3
            pieces.append(piece(f"Trunk {i + 1}", "Cylinder", m("Trunk"), x, tall / 2, z, 0.5, tall / 2, 0.5))
            pieces.append(piece(f"Crown {i + 1}", "Sphere", m("Leaf"), x, tall + 1.0, z, 3.0, 3.4, 3.0))
        for i in range(6):
            x = -25 + i * 10
            pieces.append(piece(f"Far Crown {i + 1}", "Sphere", m("Leaf"), x, 3, 50 + (i % 2) * 4, 9, 8, 7))
    else:  # Flat: a few stones at the field's edges
        for i in range(4):
            side = -1 if i % 2 == 0 else 1
            pieces.append(piece(f"Stone {i + 1}", "Cube", m("Rock"), side * (15 + (salt + i) % 4), 0.4, 10 + i * 7, 1.4, 0.8, 1.2,
                                (salt + i * 30) % 90))
    return pieces


def circle(kind, biome, level):
    """A decorative look of the field: flat marks or low pieces away from every enemy's line of fire."""
    m = lambda name: f"Terrain{biome}{name}"  # noqa: E731
    salt = level * 7
    if kind == "Craters":
        return [piece(f"Crater {i + 1}", "Cylinder", "TerrainScorch", x + (salt % 3) - 1, 0.01, z, 2.6, 0.01, 2.6)
                for i, (x, z) in enumerate([(-8, 5), (7, 4), (-12, 30), (12, 12), (0, 34)])]
    if kind == "Posts":
        return [piece(f"Post {i + 1}", "Cube", "TerrainPost", side * 14, 0.6, z, 0.4, 1.2, 0.4)
                for i, (side, z) in enumerate([(s, z) for z in (4, 12, 20, 28) for s in (-1, 1)])]
    if kind == "Wrecks":
        return [piece(f"Hulk {i + 1}", "Cube", "TerrainRust", x, 0.5, z, 2.0, 1.0, 3.0, yaw)
                for i, (x, z, yaw) in enumerate([(-15, 8, 30), (15, 16, -20), (-14, 33, 70)])]
    return [piece(f"Boulder {i + 1}", "Sphere", m("RockDark"), x, 0.5, z, 2.0, 1.4, 1.8)
            for i, (x, z) in enumerate([(-14, 4 + salt % 4), (14, 9), (-15, 24), (15, 30)])]


def scene_objects(entry, spread=1.0):
    """The level's terrain root and its circles with the CircleSelect that picks one by the loop;
    `spread` widens both around a field that far (the helicopter's camp)."""
    biome, level = entry["biome"], entry["level"]
    first, second = entry["circles"]
    circles = base.node(CIRCLES_ROOT, children=[base.node("Circle 1", children=circle(first, biome, level)),
                                                base.node("Circle 2", children=circle(second, biome, level))],
                        components=[{"type": "CircleSelect", "fields": {"circle_1": f"{CIRCLES_ROOT}/Circle 1",
                                                                       "circle_2": f"{CIRCLES_ROOT}/Circle 2"}}])
    roots = [base.node(ROOT, children=backdrop(entry["terrain"], biome, level)), circles]
    if spread != 1.0:
        for root in roots:
            root["position"] = base.vec(0, 0, 20)
            root["scale"] = base.vec(spread, spread, spread)
    return roots
