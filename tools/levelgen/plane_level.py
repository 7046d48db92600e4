"""The plane level: the hero's plane flying over a long stretch of land with a lake, the camera
behind it, the enemy planes' flight routes riding along with it (the zones the routes are drawn
from and the routes drawn by hand), the stream of enemy planes, the biome textures of the shared
scenery materials, two decorative variants of the field ahead, and the HUD with the crosshair the
finger drags.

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
    # The enemy plane: the surfaces named "Vehicles" burn dark once it is hit down.
    flat_material("EnemyVehiclesBody", (0.72, 0.2, 0.15))
    flat_material("EnemyVehiclesWing", (0.42, 0.12, 0.09))
    flat_material("EnemyVehiclesTrim", (0.92, 0.86, 0.7))
    flat_material("EnemyCanopy", (0.2, 0.26, 0.32))
    flat_material("EnemyPlaneCrash", (0.1, 0.09, 0.08))
    flat_material("EnemyTrail", (1.0, 1.0, 1.0), "Particles/Alpha Blended")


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
    planes' flight routes ride along in "Air Container", and the hero (whose position the enemy
    planes turn to) rides in it too."""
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
    air = air_container()
    targets = base.node("TargetPoints", children=base.points("Hit", [base.vec(-2, 0, 0), base.vec(2, 0, 0), base.vec(0, 0.5, 1)]))
    misses = base.node("MissPoints", children=base.points("Miss", [base.vec(-6, 1, 0), base.vec(6, -1, 0), base.vec(0, 4, 2)]))
    controller = {"type": "PlaneController", "fields": {
        "partsHelicopter": {"speed": SPEED, "gun": [f"{PLANE}/Gun 1", f"{PLANE}/Gun 2"],
                            "shootPoint": [f"{PLANE}/Muzzle 1", f"{PLANE}/Muzzle 2"], "hitBox": f"{PLANE}/Hit Box"},
        "fireInterval": 0.12}}
    entry = base.node("Hero Plane", base.vec(0, 20, 0),
                      [model] + guns + muzzles + [camera, hit_box, air, targets, misses, hero()], [controller])
    entry["rotation"] = base.vec(0, 180, 0)
    return entry


AIR = f"{PLANE}/Air Container"
ROUTES = f"{AIR}/Routes"
# The enemy planes' zones in the container's space, where +z (f) points back from the flight and
# +x (r) to the hero's left: centre and size of each box. Planes of the main kind overtake from
# behind and above, the side kinds sweep across ahead, and every route ends ahead of the camera,
# where the planes hold beside the hero and the finger can reach them.
ZONES = [("Spawn Zone", "spawnZone", (0, 10, 45), (40, 8, 16)),
         ("Spawn Zone Left", "spawnZoneLeft", (-34, 8, -20), (8, 8, 16)),
         ("Spawn Zone Right", "spawnZoneRight", (34, 8, -20), (8, 8, 16)),
         ("Spawn Zone Top", "spawnZoneTop", (0, 28, -25), (30, 4, 16)),
         ("Follow Zone", "followZone", (0, 5, -38), (24, 8, 12))]
# The routes drawn by hand, diving from above the view into the follow zone (container space).
TOP_ROUTES = [("Spline Top Left", [(-30, 34, -6), (-26, 26, -20), (-16, 14, -32), (-9, 6, -40), (-9, 6, -46), (-9, 6, -50)]),
              ("Spline Top Right", [(30, 34, -6), (26, 26, -20), (16, 14, -32), (9, 6, -40), (9, 6, -46), (9, 6, -50)]),
              ("Spline Top Centre", [(0, 38, 0), (0, 30, -15), (3, 18, -30), (2, 10, -42), (1, 9, -50), (1, 9, -54)])]


def zone(name, centre, size):
    """A box the routes draw points from: switched off, so no shot or sweep ever meets it."""
    return base.node(name, base.vec(*centre), components=[
        {"type": "BoxCollider", "enabled": False, "fields": {"size": base.vec(*size)}}])


def top_route(name, points):
    return base.node(name, components=[{"type": "Spline", "fields": {
        "type": 0, "sampleRate": 50,
        "points": [{"position": base.vec(*p), "normal": base.vec(0, 1, 0), "size": 1.0,
                    "color": base.colour((1, 1, 1))} for p in points]}}])


def air_container():
    """The enemy planes' routes, riding under the hero plane and turned with it, so that its
    backward axis is the flight's way. The routes drawn by hand sit with the generated ones under
    "Routes", so new routes end clear of them."""
    routes = base.node("Routes", children=[top_route(name, points) for name, points in TOP_ROUTES])
    zones = [zone(name, centre, size) for name, _, centre, size in ZONES]
    fields = {field: f"{AIR}/{name}" for name, field, _, _ in ZONES}
    fields["splineContainer"] = ROUTES
    # The draw for a hand-drawn route never takes the last one listed while there are others, so
    # the list closes with the first route again and every route is flown.
    listed = [name for name, _ in TOP_ROUTES] + [TOP_ROUTES[0][0]]
    fields["splines"] = [f"{ROUTES}/{name}" for name in listed]
    return base.node("Air Container", children=zones + [routes], components=[{"type": "AirContainer", "fields": fields}])


def hero():
    """The plane keeps the hero's scene stats: health and the damage its guns scale. It rides at
    the plane's centre, so what turns to the hero or shakes by its distance finds the plane, and
    the level is heard from there."""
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
        hero_plane(), base.node("Enemies"), base.level_container(), targets(), waves(count, on_stage),
        {"template": "UI/LevelCanvas", "overrides": [
            {"path": "Lobby/Title", "components": [{"type": "Text", "fields": {"text": f"LEVEL {level}"}}]}]}]}]}


def part(name, shape, material_name, position, scale, rotation=None, children=None):
    entry = {"name": name, "position": position, "scale": scale,
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{SCENERY}/{material_name}"]}}]}
    if rotation is not None:
        entry["rotation"] = rotation
    if children:
        entry["children"] = children
    return entry


def wing_trail(name, x):
    """A wing-tip trail: the plane sets its start width by how hard it banks."""
    entry = base.node(name, base.vec(x, 0, -0.1), components=[{"type": "TrailRenderer", "fields": {
        "sharedMaterials": [f"{SCENERY}/EnemyTrail"], "shadowCastingMode": 0, "time": 0.7, "minVertexDistance": 0.4,
        "widthCurve": [{"time": 0, "value": 0.0}, {"time": 1, "value": 0.0}],
        "startColor": base.colour((1, 1, 1), 0.85), "endColor": base.colour((1, 1, 1), 0.0)}}])
    return entry


def fire(name, position):
    """Flames and smoke streaming from a hit-down plane, left behind in the world as it dives."""
    flames = {"type": "ParticleSystem", "fields": {
        "main": {"duration": 1.0, "loop": True, "startLifetime": 0.5, "startSpeed": 1.5, "startSize": 1.1,
                 "startColor": base.colour((1.0, 0.55, 0.15)), "simulationSpace": 1, "maxParticles": 120},
        "emission": {"enabled": True, "rateOverTime": 60},
        "shape": {"shapeType": 0, "angle": 20.0, "radius": 0.3},
        "useAutoRandomSeed": False, "randomSeed": 51}}
    smoke = {"type": "ParticleSystem", "fields": {
        "main": {"duration": 1.0, "loop": True, "startLifetime": 1.6, "startSpeed": 1.0, "startSize": 1.8,
                 "startColor": base.colour((0.25, 0.24, 0.22), 0.8), "simulationSpace": 1, "maxParticles": 160},
        "emission": {"enabled": True, "rateOverTime": 40},
        "shape": {"shapeType": 0, "angle": 25.0, "radius": 0.4},
        "useAutoRandomSeed": False, "randomSeed": 52}}
    entry = base.node(name, position, children=[
        {"name": "Flames", "components": [flames, {"type": "ParticleSystemRenderer",
                                                   "fields": {"sharedMaterials": ["Ground/Materials/BurstFire"]}}]},
        {"name": "Smoke", "components": [smoke, {"type": "ParticleSystemRenderer",
                                                 "fields": {"sharedMaterials": ["Ground/Materials/BurstSmoke"]}}]}])
    entry["active"] = False
    return entry


def enemy_plane():
    """An enemy fighter, nose along +z. Child 0 is the body container the plane banks, turns and
    moves about; its child 0 the part the wobble tilts, holding the hull (cut apart at the
    blow-up), the pieces that break off, the propeller, the wing-tip trails and the fires of a
    plane hit down. The root starts at scale 0 and grows in once its route places it."""
    enemy = "AirPlane"
    tilt = f"{enemy}/Body Container/Body Tilt"
    blades = base.node("Propeller", base.vec(0, 0, 2.75), children=[
        part("Blade A", "Cube", "Gun", base.vec(0, 0, 0), base.vec(2.4, 0.05, 0.2)),
        part("Blade B", "Cube", "Gun", base.vec(0, 0, 0), base.vec(0.2, 0.05, 2.4))])
    blades["rotation"] = base.vec(90, 0, 0)  # its up axis along the nose: the blades spin about it
    pieces = [
        part("Hull", "Capsule", "EnemyVehiclesBody", base.vec(0, 0, 0), base.vec(1.0, 2.4, 1.0), base.vec(90, 0, 0)),
        part("Spinner", "Cone", "EnemyVehiclesTrim", base.vec(0, 0, 2.55), base.vec(0.6, 0.5, 0.6), base.vec(90, 0, 0)),
        part("Canopy", "Sphere", "EnemyCanopy", base.vec(0, 0.45, 0.3), base.vec(0.6, 0.5, 1.2)),
        part("Left Wing", "Cube", "EnemyVehiclesWing", base.vec(-2.0, -0.1, 0.4), base.vec(3.2, 0.14, 1.3)),
        part("Right Wing", "Cube", "EnemyVehiclesWing", base.vec(2.0, -0.1, 0.4), base.vec(3.2, 0.14, 1.3)),
        part("Left Tip", "Cube", "EnemyVehiclesTrim", base.vec(-3.7, -0.1, 0.4), base.vec(0.3, 0.16, 1.1)),
        part("Right Tip", "Cube", "EnemyVehiclesTrim", base.vec(3.7, -0.1, 0.4), base.vec(0.3, 0.16, 1.1)),
        part("Tailplane", "Cube", "EnemyVehiclesWing", base.vec(0, 0.05, -2.1), base.vec(2.6, 0.1, 0.7)),
        part("Fin", "Cube", "EnemyVehiclesBody", base.vec(0, 0.55, -2.15), base.vec(0.12, 1.0, 0.7)),
        blades,
        wing_trail("Left Trail", -3.85), wing_trail("Right Trail", 3.85),
        fire("Engine Fire", base.vec(0, 0.2, 1.6)), fire("Wing Fire", base.vec(1.6, 0, 0.3)),
        # What the hero's shots strike: the whole plane, wings included.
        base.node("Hit Box", components=[{"type": "BoxCollider", "fields": {"size": base.vec(7.6, 1.4, 5.6),
                                                                             "center": base.vec(0, 0.1, 0.2)}}])]
    body_container = base.node("Body Container", children=[base.node("Body Tilt", children=pieces)])
    root = {"name": enemy, "children": [body_container], "components": [{"type": "AirPlane", "fields": {
        "health": 100, "aircraftSpeed": 40.0, "acceleration": 12.0, "aircraftRotationSpeed": 1.5,
        "aircraftSpeedMax": 62.0,
        "blades": [f"{tilt}/Propeller"],
        "fireVFX": [f"{tilt}/Engine Fire", f"{tilt}/Wing Fire"],
        "trailRenderers": [f"{tilt}/Left Trail", f"{tilt}/Right Trail"],
        "crashMaterial": f"{SCENERY}/EnemyPlaneCrash",
        "body": f"{tilt}/Hull"}}]}
    return {"type": "Template", "root": root}


def write_resources():
    materials()
    base.write("resources/AirNaval/AirPlane.json", enemy_plane())


def level_scene(entry):
    """A plane level of the level table: its biome and its stream of enemy planes."""
    return scene(entry["level"], BIOME_NAMES.index(entry["biome"]), entry["waves"]["count"], entry["waves"]["onStage"])
