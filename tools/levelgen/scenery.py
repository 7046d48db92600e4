"""Breakable scenery of the tank levels: houses built of wall pieces with window
and door panes, fences and sheds that break into pieces, watch towers with a health bar and a
flag that falls with them, and rows of explosive barrels that go off in a chain.

make_levels.py places a level's pieces with build() and calls materials() once. Every object is
written inline in the level's scene, under the root "Scenery", so that the references
between them (a window to its walls and house, a prop to the props it leans on) are paths in the
same file. The panes are the templates tools/groundgen/make_ground.py writes.
"""

import make_levels as base

ROOT = "Scenery"
MAT = "StandIn/Materials"
KINEMATIC = 3  # DemolitionRigid::SimulationType::Kinematic
CELL_W, CELL_H, WALL_T = 1.6, 1.2, 0.3
FLOOR_T = 0.3
EXPLOSION_LAYER = "Explosion interaction"


def materials():
    for name, rgb in [("Plaster", (0.86, 0.8, 0.66)), ("PlasterDark", (0.7, 0.62, 0.5)), ("Roof", (0.55, 0.22, 0.16)),
                      ("Plank", (0.52, 0.36, 0.2)), ("PlankDark", (0.38, 0.26, 0.14)), ("Tower", (0.45, 0.42, 0.38)),
                      ("Flag", (0.95, 0.85, 0.15)), ("Barrel", (0.85, 0.16, 0.1)), ("BarrelBand", (0.98, 0.82, 0.2))]:
        base.material(name, rgb)


def mesh(name, shape, material_name, position, scale, components=None, rotation=None):
    entry = {"name": name, "position": position, "scale": scale,
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{MAT}/{material_name}"]}}]
             + (components or [])}
    if rotation is not None:
        entry["rotation"] = rotation
    return entry


def collider():
    return {"type": "BoxCollider", "fields": {}}


def held_body():
    return {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 30.0}}


# ---- houses ----

def wall_piece(name, material_name, position, scale):
    return mesh(name, "Cube", material_name, position, scale,
                [collider(), {"type": "WallPiece", "fields": {"simulationType": KINEMATIC}}])


def house(name, origin, cols=4, rows=3, depth=4, windows=((1, 1), (3, 1), (1, 2), (2, 2), (3, 2)), door=(0, 0),
          uv=(0.3, 0.6), floor=None, root=ROOT, parts_holder=False):
    """A house facing -z: a front wall of cols x rows cells with window holes and a door hole, side
    and back walls and a roof of slabs. Each window names the wall cells around its
    hole; the door names the cells beside and above it. With `floor` (a height), an upper floor slab
    named "Upper Floor" whose top is at that height runs two cells deep behind the front wall, for a
    soldier to stand at an upper window. With `parts_holder` the wall pieces stand under one holder,
    child 1 of the house, as a robot that lasers the house picks its targets."""
    path = f"{root}/{name}"
    walls = f"{path}/Parts" if parts_holder else path
    width, height = cols * CELL_W, rows * CELL_H
    front_z = -depth * CELL_W / 2
    dc, dr = door
    holes = set(windows) | {(dc, dr), (dc, dr + 1)}  # the door is two cells tall
    pieces, names = [], {}

    def cell(c, r):
        return f"Front {c}-{r}"

    for r in range(rows):
        for c in range(cols):
            if (c, r) in holes:
                continue
            x = -width / 2 + CELL_W * (c + 0.5)
            y = CELL_H * (r + 0.5)
            pieces.append(wall_piece(cell(c, r), "Plaster" if (c + r) % 2 else "PlasterDark", base.vec(x, y, front_z),
                                     base.vec(CELL_W, CELL_H, WALL_T)))
            names[(c, r)] = cell(c, r)
    for side, sx in (("Left", -width / 2), ("Right", width / 2)):
        for r in range(rows):
            for d in range(depth):
                z = front_z + CELL_W * (d + 0.5)
                pieces.append(wall_piece(f"{side} {d}-{r}", "PlasterDark" if (d + r) % 2 else "Plaster",
                                         base.vec(sx, CELL_H * (r + 0.5), z), base.vec(WALL_T, CELL_H, CELL_W)))
    for r in range(rows):
        for c in range(cols):
            x = -width / 2 + CELL_W * (c + 0.5)
            pieces.append(wall_piece(f"Back {c}-{r}", "Plaster", base.vec(x, CELL_H * (r + 0.5), -front_z),
                                     base.vec(CELL_W, CELL_H, WALL_T)))
    for c in range(cols):
        x = -width / 2 + CELL_W * (c + 0.5)
        pieces.append(wall_piece(f"Roof {c}", "Roof", base.vec(x, height + 0.15, 0), base.vec(CELL_W, 0.3, depth * CELL_W + 0.4)))

    if floor is not None:
        pieces.append(wall_piece("Upper Floor", "PlankDark", base.vec(0, floor - FLOOR_T / 2, front_z + WALL_T / 2 + CELL_W),
                                 base.vec(width - WALL_T, FLOOR_T, 2 * CELL_W)))

    def neighbours(cells):
        around = set()
        for c, r in cells:
            around |= {(c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)}
        return [f"{walls}/{names[n]}" for n in sorted(around) if n in names]

    panes = []
    for i, (c, r) in enumerate(windows):
        x = -width / 2 + CELL_W * (c + 0.5)
        panes.append({"template": "Ground/Scenery/Window", "name": f"Window {i + 1}",
                      "position": base.vec(x, CELL_H * (r + 0.5), front_z),
                      "components": [{"type": "WindowsConnections", "fields": {
                          "connectedWalls": neighbours([(c, r)]), "house": path}}]})
    panes.append({"template": "Ground/Scenery/Door", "name": "Door",
                  "position": base.vec(-width / 2 + CELL_W * (dc + 0.5), CELL_H * dr + 1.05, front_z),
                  "components": [{"type": "WindowsConnections", "fields": {
                      "connectedWalls": neighbours([(dc, dr), (dc, dr + 1)]), "house": path}}]})
    return {"name": name, "position": origin,
            "components": [{"type": "House", "fields": {"center": f"{path}/Center", "coordUV": {"x": uv[0], "y": uv[1]},
                                                        "wallsHealth": 300.0}}],
            "children": [base.node("Center", base.vec(0, height / 2, 0))]
            + ([base.node("Parts", children=pieces)] if parts_holder else pieces) + panes}


# ---- props ----

def prop(name, position, intact, broken, fields=None, extra_children=None, center=None):
    """Child 0 the intact model, child 1 the inactive pre-broken model (its pieces held bodies),
    then anything else (a tower's bar)."""
    broken_children = list(broken)
    if center is not None:
        broken_children.append(base.node("Center", center))
    broken_node = {"name": "Broken", "active": False, "children": broken_children}
    return {"name": name, "position": position,
            "components": [{"type": "DestructibleObject", "fields": fields or {}}],
            "children": [{"name": "Intact", "children": intact}, broken_node] + (extra_children or [])}


def fence(name, position, yaw=0.0):
    """Two posts and three planks; it breaks into its planks, pushed from behind its middle."""
    def parts(with_bodies):
        extra = [collider(), held_body()] if with_bodies else [collider()]
        shapes = [("Post L", "PlankDark", base.vec(-1.4, 0.6, 0), base.vec(0.18, 1.2, 0.18)),
                  ("Post R", "PlankDark", base.vec(1.4, 0.6, 0), base.vec(0.18, 1.2, 0.18))]
        shapes += [(f"Plank {i + 1}", "Plank", base.vec(0, 0.3 + 0.35 * i, -0.1), base.vec(3.0, 0.22, 0.06)) for i in range(3)]
        return [mesh(n, "Cube", m, p, s, list(extra)) for n, m, p, s in shapes]

    entry = prop(name, position, parts(False), parts(True), {"health": 60}, center=base.vec(0, 0.4, 0.6))
    entry["rotation"] = base.vec(0, yaw, 0)
    return entry


def shed(name, position):
    """A plank shed: four walls and a roof that fall apart from its middle."""
    def parts(with_bodies):
        extra = [collider(), held_body()] if with_bodies else [collider()]
        shapes = [("Front", "Plank", base.vec(0, 0.9, -1.0), base.vec(2.4, 1.8, 0.12)),
                  ("Back", "Plank", base.vec(0, 0.9, 1.0), base.vec(2.4, 1.8, 0.12)),
                  ("Left", "PlankDark", base.vec(-1.2, 0.9, 0), base.vec(0.12, 1.8, 2.0)),
                  ("Right", "PlankDark", base.vec(1.2, 0.9, 0), base.vec(0.12, 1.8, 2.0)),
                  ("Roof", "Roof", base.vec(0, 1.9, 0), base.vec(2.7, 0.16, 2.4))]
        return [mesh(n, "Cube", m, p, s, list(extra)) for n, m, p, s in shapes]

    return prop(name, position, parts(False), parts(True), {"health": 120}, center=base.vec(0, 0.6, 0))


def tower(name, position):
    """A watch tower on four legs with a health bar; its flag, a prop of its own, leans on it."""
    path = f"{ROOT}/{name}"

    def parts(with_bodies):
        extra = [collider(), held_body()] if with_bodies else [collider()]
        legs = [(f"Leg {i + 1}", "Tower", base.vec(x, 2.0, z), base.vec(0.25, 4.0, 0.25))
                for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
        cabin = [("Floor", "PlankDark", base.vec(0, 4.1, 0), base.vec(2.6, 0.2, 2.6)),
                 ("Cabin", "Tower", base.vec(0, 4.8, 0), base.vec(2.4, 1.2, 2.4)),
                 ("Top", "Roof", base.vec(0, 5.6, 0), base.vec(2.9, 0.3, 2.9))]
        return [mesh(n, "Cube", m, p, s, list(extra)) for n, m, p, s in legs + cabin]

    bar = base.world_health_bar()
    bar["position"] = base.vec(0, 8.3, 0)
    entry = prop(name, position, parts(False), parts(True),
                 {"health": 300, "isTower": True, "healthBar": f"{path}/HealthBar"},
                 [bar], center=base.vec(0, 1.5, 0))
    flag = prop(f"{name} Flag", base.vec(position["x"], 0, position["z"]),
                [mesh("Pole", "Cube", "PlankDark", base.vec(0, 6.6, 0), base.vec(0.08, 1.8, 0.08), [collider()]),
                 mesh("Cloth", "Cube", "Flag", base.vec(0.45, 7.2, 0), base.vec(0.8, 0.5, 0.04), [collider()])],
                [mesh("Pole", "Cube", "PlankDark", base.vec(0, 6.6, 0), base.vec(0.08, 1.8, 0.08), [collider(), held_body()]),
                 mesh("Cloth", "Cube", "Flag", base.vec(0.45, 7.2, 0), base.vec(0.8, 0.5, 0.04), [collider(), held_body()])],
                {"health": 40, "parts": [{"part": path, "waitOtherParts": False}]}, center=base.vec(0, 5.0, 0))
    return [entry, flag]


def gate(name, position):
    """Two posts and a beam that waits for both: it falls when the second post goes."""
    path = f"{ROOT}/{name}"

    def post(side, x):
        return prop(f"{name} Post {side}", base.vec(position["x"] + x, 0, position["z"]),
                    [mesh("Post", "Cube", "PlankDark", base.vec(0, 1.1, 0), base.vec(0.3, 2.2, 0.3), [collider()])],
                    [mesh("Low", "Cube", "PlankDark", base.vec(0, 0.5, 0), base.vec(0.3, 1.0, 0.3), [collider(), held_body()]),
                     mesh("High", "Cube", "PlankDark", base.vec(0, 1.6, 0), base.vec(0.3, 1.2, 0.3), [collider(), held_body()])],
                    {"health": 50}, center=base.vec(0, 0.3, 0.5))

    beam = prop(f"{name} Beam", base.vec(position["x"], 0, position["z"]),
                [mesh("Beam", "Cube", "Plank", base.vec(0, 2.35, 0), base.vec(3.4, 0.3, 0.3), [collider()])],
                [mesh("Half L", "Cube", "Plank", base.vec(-0.85, 2.35, 0), base.vec(1.7, 0.3, 0.3), [collider(), held_body()]),
                 mesh("Half R", "Cube", "Plank", base.vec(0.85, 2.35, 0), base.vec(1.7, 0.3, 0.3), [collider(), held_body()])],
                {"health": 50, "parts": [{"part": f"{path} Post L", "waitOtherParts": True},
                                         {"part": f"{path} Post R", "waitOtherParts": True}]})
    return [post("L", -1.6), post("R", 1.6), beam]


# ---- barrels ----

def barrel(name, position):
    """A red drum on the layer blasts reach, tagged "explosiv"; child 0 is its model."""
    model = {"name": "Model", "children": [
        mesh("Drum", "Cylinder", "Barrel", base.vec(0, 0, 0), base.vec(0.8, 0.5, 0.8)),
        mesh("Band", "Cylinder", "BarrelBand", base.vec(0, 0.2, 0), base.vec(0.82, 0.05, 0.82)),
        mesh("Band Low", "Cylinder", "BarrelBand", base.vec(0, -0.2, 0), base.vec(0.82, 0.05, 0.82))]}
    return {"name": name, "tag": "explosiv", "layer": EXPLOSION_LAYER, "position": base.vec(position["x"], 0.5, position["z"]),
            "components": [{"type": "Rigidbody", "fields": {"mass": 20.0}},
                           {"type": "BoxCollider", "fields": {"size": base.vec(0.8, 1.0, 0.8)}},
                           {"type": "Barrel_explosiv", "fields": {}}],
            "children": [model]}


# ---- the level table's pieces ----

def behind_window(origin, column, back, cols=4, depth=4):
    """(x, z) in the level of a point `back` behind the inner face of a house's front wall, in the middle of
    the front wall's column `column`."""
    x = origin[0] - cols * CELL_W / 2 + CELL_W * (column + 0.5)
    return x, origin[1] - depth * CELL_W / 2 + WALL_T / 2 + back


def build(entry):
    """The objects of one piece of scenery of the level table (a tower brings its flag, a gate its
    posts and beam)."""
    v = base.vec
    x, z = entry["at"]
    at = v(x, 0, z)
    kind, name, yaw, tuning = entry["kind"], entry["name"], entry["yaw"], entry.get("tuning", {})
    if kind == "House":
        options = {}
        if "windows" in tuning:
            options["windows"] = tuple(tuple(w) for w in tuning["windows"])
        if "door" in tuning:
            options["door"] = tuple(tuning["door"])
        if "uv" in tuning:
            options["uv"] = tuple(tuning["uv"])
        if "cols" in tuning:
            options["cols"] = tuning["cols"]
        if "floor" in tuning:
            options["floor"] = tuning["floor"]
        return [house(name, at, **options)]
    if kind == "Fence":
        return [fence(name, at, yaw)]
    if kind == "Shed":
        return [shed(name, at)]
    if kind == "Tower":
        return tower(name, at)
    if kind == "Gate":
        return gate(name, at)
    if kind == "Barrel":
        return [barrel(name, at)]
    raise ValueError(f"scenery has no piece of kind {kind}")
