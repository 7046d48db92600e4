"""The plane level: the hero's plane flying over a long stretch of land with a lake, the camera
behind it, the enemy planes' flight paths riding along with it, the stream of enemy planes, the
biome textures of the shared scenery materials, two decorative variants of the field ahead, and
the HUD with the crosshair the finger drags.

make_levels.py writes the shared resources with write_resources() and each plane level's scene with level_scene().
"""

import make_levels as base

ROOT = "Level"
PLANE = f"{ROOT}/Hero Plane"
SPEED = 30.0        # units per second the hero plane flies
STRETCH = 4000.0    # units of land ahead of the start
BIOME_NAMES = ["Desert", "Green", "Snow"]
SCENERY = "Scenery/Materials"
# Per biome: ground base and marks, sky colour.
BIOME_LOOKS = [((0.83, 0.72, 0.48), (0.7, 0.58, 0.36), (0.78, 0.72, 0.6)),
               ((0.36, 0.55, 0.27), (0.27, 0.44, 0.2), (0.55, 0.72, 0.88)),
               ((0.9, 0.93, 0.96), (0.75, 0.8, 0.86), (0.72, 0.8, 0.88))]


def skin_texture(name, size, pattern, base_rgb, marks_rgb, scale, seed):
    base.write(f"resources/Scenery/Biomes/{name}.json", {"type": "SkinTexture", "fields": {
        "size": size, "pattern": pattern, "base": base.colour(base_rgb), "marks": base.colour(marks_rgb),
        "scale": scale, "seed": seed, "accent": base.colour(marks_rgb)}})


def textured_material(name, texture, rgb=(1, 1, 1)):
    base.write(f"resources/{SCENERY}/{name}.json", {"type": "Material", "fields": {
        "shader": "Standard", "colors": {"_Color": base.colour(rgb)},
        "textures": {"_MainTex": {"texture": f"Scenery/Biomes/{texture}"}}}})


def flat_material(name, rgb, shader="Standard"):
    base.write(f"resources/{SCENERY}/{name}.json", {"type": "Material", "fields": {
        "shader": shader, "colors": {"_Color": base.colour(rgb)}}})


def materials():
    """The four shared materials take a biome's texture at the level's start; each starts with the
    desert's. Texture lists hold one texture per biome."""
    for i, (ground, marks, _) in enumerate(BIOME_LOOKS):
        biome = BIOME_NAMES[i]
        skin_texture(f"Ground{biome}", 64, "Spots", ground, marks, 3.0, 11 + i)
        skin_texture(f"Vehicles{biome}", 32, "Spots", tuple(c * 0.8 for c in marks), marks, 2.0, 21 + i)
        skin_texture(f"People{biome}", 16, "Spots", marks, ground, 2.0, 31 + i)
        skin_texture(f"Robot{biome}", 16, "Spots", (0.5, 0.5, 0.55), marks, 2.0, 41 + i)
    for kind in ["Ground", "Vehicles", "People", "Robot"]:
        textured_material(f"Level{kind}", f"{kind}Desert")
    flat_material("Water", (0.2, 0.45, 0.7))
    flat_material("Shore", (0.55, 0.5, 0.35))
    flat_material("Hill", (0.45, 0.42, 0.36))
    flat_material("Tree", (0.18, 0.36, 0.16))
    flat_material("Marker", (0.9, 0.9, 0.85))
    flat_material("HeroBody", (0.4, 0.48, 0.36))
    flat_material("HeroWing", (0.32, 0.4, 0.3))
    flat_material("HeroCanopy", (0.6, 0.8, 0.95))
    flat_material("Gun", (0.15, 0.15, 0.15))
    flat_material("EnemyBody", (0.75, 0.18, 0.14))
    flat_material("EnemyWing", (0.35, 0.08, 0.06))
    flat_material("EnemyFlash", (1.0, 0.85, 0.3), "Unlit/Color")


def box(name, material_name, position, scale, rotation=None, children=None, components=None):
    entry = {"name": name, "position": position, "scale": scale,
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{SCENERY}/{material_name}"]}}]
             + (components or [])}
    if rotation is not None:
        entry["rotation"] = rotation
    if children:
        entry["children"] = children
    return entry


def particle(name, rgb, size, count, speed, lifetime):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 1.0, "loop": False, "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
                     "startColor": base.colour(rgb), "simulationSpace": 1, "maxParticles": 50, "playOnAwake": False},
            "emission": {"enabled": True, "rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
            "shape": {"shapeType": 0, "angle": 15.0, "radius": 0.05},
            "useAutoRandomSeed": False, "randomSeed": 5}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": ["Ground/Materials/Flash"]}}]}


def gun(index, x):
    """A gun under the wing: ten parts in the order the plane reads them (3 the barrel, 9 the
    case ejection)."""
    parts = [base.node(f"Part {i}") for i in range(10)]
    parts[3] = box("Barrel", "Gun", base.vec(0, 0, -0.9), base.vec(0.14, 0.14, 1.2))
    parts[9] = particle("Cases", (0.85, 0.7, 0.3), 0.06, 1, 3.0, 0.6)
    entry = base.node(f"Gun {index + 1}", base.vec(x, -0.25, -0.6), parts)
    return entry


def hero_plane():
    """The hero plane faces world +z: its root is turned half round, so the flight along the
    root's backward axis goes ahead. The camera sits behind and above the plane; the enemy
    planes' flight paths ride along in "Air Container"."""
    model = base.node("Model", children=[
        box("Body", "HeroBody", base.vec(0, 0, 0), base.vec(1.0, 0.9, 5.0)),
        box("Nose", "HeroWing", base.vec(0, -0.05, -2.8), base.vec(0.7, 0.6, 0.8)),
        box("Canopy", "HeroCanopy", base.vec(0, 0.55, -0.6), base.vec(0.6, 0.4, 1.2)),
        box("Wing", "HeroWing", base.vec(0, -0.1, -0.4), base.vec(7.5, 0.15, 1.5)),
        box("Tail", "HeroWing", base.vec(0, 0.1, 2.3), base.vec(2.8, 0.12, 0.8)),
        box("Fin", "HeroWing", base.vec(0, 0.7, 2.3), base.vec(0.12, 1.2, 0.8))])
    guns = [gun(i, x) for i, x in enumerate([-1.6, 1.6])]
    muzzles = [base.node(f"Muzzle {i + 1}", base.vec(x, -0.25, -2.0), [particle("Flash", (1.0, 0.85, 0.45), 0.5, 6, 2.0, 0.08)])
               for i, x in enumerate([-1.6, 1.6])]
    camera = base.camera("Plane Camera", base.vec(0, 3.2, 11.0), 8.0)
    camera["rotation"] = base.vec(8.0, 180.0, 0)
    camera["tag"] = "MainCamera"
    camera["components"][0]["fields"]["farClipPlane"] = 1500.0
    hit_box = base.node("Hit Box", components=[{"type": "BoxCollider", "fields": {"size": base.vec(7.5, 1.5, 5.0)}}])
    hit_box["layer"] = 8  # ForNotBULLET: the hero's own shots pass through it
    air = base.node("Air Container", components=[{"type": "AirContainer"}])
    air["rotation"] = base.vec(0, 180, 0)
    targets = base.node("TargetPoints", children=base.points("Hit", [base.vec(-2, 0, 0), base.vec(2, 0, 0), base.vec(0, 0.5, 1)]))
    misses = base.node("MissPoints", children=base.points("Miss", [base.vec(-6, 1, 0), base.vec(6, -1, 0), base.vec(0, 4, 2)]))
    controller = {"type": "PlaneController", "fields": {
        "partsHelicopter": {"speed": SPEED, "gun": [f"{PLANE}/Gun 1", f"{PLANE}/Gun 2"],
                            "shootPoint": [f"{PLANE}/Muzzle 1", f"{PLANE}/Muzzle 2"], "hitBox": f"{PLANE}/Hit Box"},
        "fireInterval": 0.12}}
    entry = base.node("Hero Plane", base.vec(0, 30, 0), [model] + guns + muzzles + [camera, hit_box, air, targets, misses],
                      [controller])
    entry["rotation"] = base.vec(0, 180, 0)
    return entry


def hero():
    """The plane keeps the hero's scene stats: health and the damage its guns scale."""
    return {"name": "Hero", "components": [{"type": "Hero", "fields": {"gameType": 2, "health": 1500.0, "damage": 40.0}}]}


def ground():
    half = STRETCH / 2
    entry = {"name": "Ground", "position": base.vec(0, 0, half - 200), "scale": base.vec(40, 1, STRETCH / 10),
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Plane"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{SCENERY}/LevelGround"]}},
                            {"type": "BoxCollider", "fields": {"size": base.vec(10, 0.02, 10)}}]}
    return entry


def skinned(name, mesh, material_name, position, scale, rotation):
    return {"name": name, "position": position, "scale": scale, "rotation": rotation, "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": f"Primitives/{mesh}",
                                                   "sharedMaterials": [f"{SCENERY}/{material_name}"]}}]}


def lake():
    """The lake's surface (a quad turned to face up, so its local z points down into the water) and
    its shore; the lake bakes both into static scenery at the start."""
    water = skinned("Lake Water", "Quad", "Water", base.vec(60, 0.3, 500), base.vec(120, 220, 1), base.vec(90, 0, 0))
    land = skinned("Lake Shore", "Cube", "Shore", base.vec(60, 0.1, 500), base.vec(140, 0.2, 240), base.vec(0, 0, 0))
    return base.node("Lake", children=[water, land], components=[{"type": "Lake", "fields": {
        "water": f"{ROOT}/Lake/Lake Water", "land": f"{ROOT}/Lake/Lake Shore", "cam": f"{PLANE}/Plane Camera"}}])


def scenery():
    """Hills and trees along the way, so the speed reads; placed by a fixed rule, not at random."""
    items = []
    for i in range(60):
        z = 80.0 + i * 60.0
        side = -1 if i % 2 == 0 else 1
        x = side * (40.0 + (i * 37) % 90)
        if i % 3 == 0:
            h = 8.0 + (i * 13) % 14
            items.append(box(f"Hill {i + 1}", "Hill", base.vec(x, h / 2, z), base.vec(30, h, 26)))
        else:
            items.append(box(f"Tree {i + 1}", "Tree", base.vec(x, 3, z), base.vec(3, 6, 3)))
    return base.node("Scenery", children=items)


def circles():
    """Two looks of the field markers ahead: a ring of posts or a cross of strips."""
    ring = [box(f"Post {i + 1}", "Marker", base.vec(pos[0], 1, pos[1]), base.vec(2, 2, 2))
            for i, pos in enumerate([(20, 0), (14, 14), (0, 20), (-14, 14), (-20, 0), (-14, -14), (0, -20), (14, -14)])]
    cross = [box("Strip 1", "Marker", base.vec(0, 0.1, 0), base.vec(40, 0.2, 3)),
             box("Strip 2", "Marker", base.vec(0, 0.1, 0), base.vec(3, 0.2, 40))]
    return base.node("Circles", base.vec(0, 0, 260), [base.node("Circle 1", children=ring), base.node("Circle 2", children=cross)],
                     [{"type": "CircleSelect", "fields": {"circle_1": f"{ROOT}/Circles/Circle 1",
                                                          "circle_2": f"{ROOT}/Circles/Circle 2"}}])


def biome_select(biome):
    lists = {kind: [f"Scenery/Biomes/{kind}{name}" for name in BIOME_NAMES] for kind in ["Ground", "Vehicles", "People", "Robot"]}
    return base.node("Biome", components=[{"type": "BiomSelect", "fields": {
        "selectBiom": biome,
        "mainMat": f"{SCENERY}/LevelGround", "mainPeople": f"{SCENERY}/LevelPeople",
        "mainMatVehicles": f"{SCENERY}/LevelVehicles", "mainMatRobot": f"{SCENERY}/LevelRobot",
        "biomTexture": lists["Ground"], "biomTextureVehicles": lists["Vehicles"],
        "biomTexturePeople": lists["People"], "biomTextureRobot": lists["Robot"],
        "biomCameraColor": [base.colour(sky) for _, _, sky in BIOME_LOOKS]}}])


def waves(count, on_stage):
    return base.node("Waves", components=[{"type": "WaveGenerator", "fields": {
        "enemyContainer": f"{ROOT}/Enemies", "spawnTimeOut": 2.5, "enemiesOnStage": on_stage,
        "enemiesPrefabs": {"enemyPrefab": "AirNaval/AirPlane", "count": count}}}])


def targets():
    return base.node("Targets", components=[{"type": "TargetsContainer", "fields": {
        "targetPoints": f"{PLANE}/TargetPoints", "missPoints": f"{PLANE}/MissPoints"}}])


def scene(level, biome, count, on_stage):
    return {"objects": [{"name": ROOT, "children": [
        base.sun(), biome_select(biome), ground(), lake(), scenery(), circles(),
        hero(), hero_plane(), base.node("Enemies"), base.level_container(), targets(), waves(count, on_stage),
        {"template": "UI/LevelCanvas", "overrides": [
            {"path": "Lobby/Title", "components": [{"type": "Text", "fields": {"text": f"LEVEL {level}"}}]}]}]}]}


def enemy_plane():
    """An enemy plane nose first along +z; its wings and tail tear off when it is shot down."""
    enemy = "AirPlane"
    parts = [box("Left Wing", "EnemyWing", base.vec(-2.2, 0, 0.2), base.vec(3.6, 0.15, 1.4)),
             box("Right Wing", "EnemyWing", base.vec(2.2, 0, 0.2), base.vec(3.6, 0.15, 1.4)),
             box("Tail", "EnemyWing", base.vec(0, 0.4, -2.0), base.vec(2.2, 0.9, 0.7))]
    body = box("Body", "EnemyBody", base.vec(0, 0, 0), base.vec(1.1, 1.0, 4.8),
               components=[{"type": "BoxCollider", "fields": {"size": base.vec(3.5, 1.6, 1.2)}}])
    flash = box("Muzzle Flash", "EnemyFlash", base.vec(0, 0, 2.7), base.vec(0.5, 0.5, 0.9))
    flash["active"] = False
    root = {"name": enemy, "children": [body] + parts + [flash], "components": [{"type": "AirPlane", "fields": {
        "health": 90, "damage": 25.0, "fireTimeOut": 3.5, "muzzleFlash": f"{enemy}/Muzzle Flash",
        "parts": [f"{enemy}/Left Wing", f"{enemy}/Right Wing", f"{enemy}/Tail"]}}]}
    return {"type": "Template", "root": root}


def write_resources():
    materials()
    base.write("resources/AirNaval/AirPlane.json", enemy_plane())


def level_scene(entry):
    """A plane level of the level table: its biome and its stream of enemy planes."""
    return scene(entry["level"], BIOME_NAMES.index(entry["biome"]), entry["waves"]["count"], entry["waves"]["onStage"])
