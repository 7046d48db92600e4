#!/usr/bin/env python3
"""Writes the campaign's scene content: the build list, the scene table of the first scene, the
level table (tables/Campaign.json, from campaign.py) and one scene file per campaign level, built from its entry of the level table.

Run from anywhere:  python3 tools/levelgen/make_levels.py
The files it writes are committed; edit this script, not them.

Build indices: 0 the start-up scene, 72 the base, 73 the fight, 74 the world map. Campaign levels
1 to 71 use build indices 1 to 71, levels 72 to 77 the indices 75 to 80 after the fixed scenes.
The world map's scene is written by tools/mapgen/make_map_scene.py; the build list here names it.
"""

import json
import pathlib

import tank_level  # noqa: I001 (first: it reads this module's helpers when imported)
import level_canvas
import scenery
import drone_level  # after tank_level: it reads this module's helpers too
import helicopter_level  # after tank_level: it reads this module's helpers too
import plane_level
import enemy_tanks
import defences
import infantry
import terrain
import robot_level
import campaign

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
LEVEL_COUNT = 77
BASE, FIGHT, WORLD_MAP = 72, 73, 74
TOP_VIEW_RANGE = 81  # the developer target range, written by tools/fightgen
FONT = "fonts/DejaVuSans"
MISS_COLLIDER_LAYER = "MissCollider"

# Ground colours by biome: desert, green, snow.
BIOMES = [("Sand", (0.83, 0.72, 0.48)), ("Grass", (0.36, 0.55, 0.27)), ("Snow", (0.9, 0.93, 0.96))]


def level_build_index(level):
    return level if level < BASE else level + 3


def colour(rgb, alpha=1.0):
    r, g, b = rgb
    return {"r": r, "g": g, "b": b, "a": alpha}


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": x, "y": y, "z": z}


def write(name, data):
    path = CONTENT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n", encoding="utf-8")


def material(name, rgb, shader="Standard"):
    write(f"resources/StandIn/Materials/{name}.json",
          {"type": "Material", "fields": {"shader": shader, "colors": {"_Color": colour(rgb)}}})


def box(name, material_name, position, scale, children=None):
    entry = {"name": name, "position": position, "scale": scale,
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"StandIn/Materials/{material_name}"]}}]}
    if children:
        entry["children"] = children
    return entry


def node(name, position=None, children=None, components=None):
    entry = {"name": name}
    if position is not None:
        entry["position"] = position
    if components:
        entry["components"] = components
    if children:
        entry["children"] = children
    return entry


def world_health_bar():
    """The bar over an enemy: hidden until a hit; red for the health left, orange for the damage
    just taken. Each bar is a pivot at the bar's left end scaled along x, so it shrinks to the left."""
    width, height = 3.0, 0.36

    def bar(name, material_name, toward_camera):
        return node(name, vec(-width / 2, 0, toward_camera),
                    [box("Bar", material_name, vec(width / 2, 0, 0), vec(width, height, 0.04))])

    # The enemies face the hero; the bar turns back so its left is the player's left.
    entry = node("HealthBar", vec(0, 2.3, 0), [
        box("Frame", "HealthFrame", vec(0, 0, 0), vec(width + 0.16, height + 0.16, 0.04)),
        bar("HP_O", "HealthOrange", -0.04),
        bar("HP_R", "HealthRed", -0.08)],
        [{"type": "HealthBarGradual", "fields": {}}])
    entry["rotation"] = vec(0, 180, 0)
    entry["active"] = False
    return entry


def rect(anchor_min, anchor_max, pivot, size, position):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                                                "sizeDelta": size, "anchoredPosition": position}}


def hero():
    """The player's side: Hero builds the profile's current tank under its tank container."""
    return {"name": "Hero", "position": vec(0, 0, -7),
            "components": [{"type": "Hero", "fields": {"gameType": 0, "tankContainer": "Level/Hero/TankContainer",
                                                       "patternMat": "Hero/Materials/Pattern",
                                                       "decalMat": "Hero/Materials/Decal"}}],
            "children": [{"name": "TankContainer"}]}


def kit_plate(name, sprite, size, position, anchor, extra_fields=None, children=None):
    """A nine-sliced kit frame (tools/artgen/ui_kit.py) at `position` from `anchor`."""
    fields = level_canvas.kit.sliced(sprite, size[0], size[1])
    fields["raycastTarget"] = False
    fields.update(extra_fields or {})
    entry = {"name": name, "components": [rect(anchor, anchor, anchor, {"x": size[0], "y": size[1]},
                                               {"x": position[0], "y": position[1]}),
                                          {"type": "Image", "fields": fields}]}
    if children:
        entry["children"] = children
    return entry


def status_canvas(root_path, controller, extra=None):
    """A screen-space canvas with one line of text at the top on a kit plate, under the screen's
    title ribbon, and a play button at the bottom; `controller` points at the text."""
    controller["fields"]["statusText"] = f"{root_path}/Status"
    top, bottom = {"x": 0.5, "y": 1}, {"x": 0.5, "y": 0}
    kit = level_canvas.kit
    return {"name": "HUD",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                           {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}},
                           controller],
            "children": [kit_plate("Ribbon", "Ribbon_Gold", (640, 170), (0, -60), top, children=[
                             {"name": "Title", "components": [
                                 rect({"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 0.5, "y": 0.5}, {"x": -120, "y": 0}, {"x": 0, "y": 8}),
                                 {"type": "Text", "fields": {"text": "BASE CAMP", "font": kit.DISPLAY_FONT, "fontSize": 110,
                                                             "alignment": 4, "color": colour((0.32, 0.18, 0.02)),
                                                             "raycastTarget": False}}]}]),
                         kit_plate("Status Plate", "Panel_Hud", (960, 170), (0, -250), top),
                         {"name": "Status", "components": [
                             {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                                                  "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": -160, "y": 170},
                                                                  "anchoredPosition": {"x": 0, "y": -250}}},
                             {"type": "Text", "fields": {"font": FONT, "fontSize": 52, "alignment": 4,
                                                         "color": colour((1, 0.95, 0.8)), "raycastTarget": False}}]},
                         kit_plate("Play", "Button_Green", (560, 180), (0, 160), bottom, children=[
                             {"name": "Text", "components": [
                                 rect({"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 0.5, "y": 0.5}, {"x": -24, "y": -20}, {"x": 0, "y": 10}),
                                 {"type": "Text", "fields": {"text": "PLAY", "font": kit.DISPLAY_FONT, "fontSize": 100, "alignment": 4,
                                                             "color": colour((1, 1, 1)), "raycastTarget": False}}]}])]
            + (extra or [])}


def camera(name, position, pitch, extra=None):
    components = [{"type": "Camera", "fields": {"fieldOfView": 60, "clearFlags": 1,
                                               "backgroundColor": colour((0.55, 0.7, 0.85))}}]
    if extra:
        components.extend(extra)
    return {"name": name, "position": position, "rotation": vec(pitch, 0, 0), "components": components}


def sun():
    return {"name": "Sun", "rotation": vec(50, -30, 0),
            "components": [{"type": "Light", "fields": {"type": 0, "intensity": 1.0, "shadows": 2}}]}


def ground(material_name, size=10.0):
    return {"name": "Ground", "scale": vec(size, 1, size),
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Plane"}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"StandIn/Materials/{material_name}"]}}]}


def circuit(name, points, root=None, smooth=False):
    """A looping route: a node of the named points, with the WaypointCircuit through them; `root` is
    the path of the node it stands under (none at the scene's top level)."""
    path = f"{root}/{name}" if root else name
    fields = {"waypointList": {"items": [f"{path}/{point_name}" for point_name, _ in points]}}
    if smooth:
        fields["smoothRoute"] = True
    entry = node(name, children=[node(point_name, position) for point_name, position in points])
    entry["components"] = [{"type": "WaypointCircuit", "fields": fields}]
    return entry


def table_points(route):
    """A route's points of the level table, as (name, position) on the ground."""
    return [(point["name"], vec(point["at"][0], 0, point["at"][1])) for point in route["points"]]


def points(prefix, positions):
    return [node(f"{prefix} {i + 1}", position) for i, position in enumerate(positions)]


def level_container():
    return node("Level Container", children=[node("Parts")], components=[
        {"type": "LevelContainer", "fields": {"partsContainer": "Level/Level Container/Parts",
                                              "crashTankMaterial": "StandIn/Materials/CrashTank"}},
        {"type": "SpawnManager"}])


def target_points(hero):
    """Where enemies aim: on the hero's tank to hit, beside it to miss, and the robot's and
    the missiles' points. The miss points carry small colliders tagged "MissPoint" on the layer
    "MissCollider" (which enemies look past while the hero is out of cover): an enemy's line of fire
    must meet one to fire at it, and its shell bursts there. The rest are empty nodes."""
    hx, hz = hero["x"], hero["z"]
    root = "Level/Targets"
    misses = points("Miss", [vec(hx - 3, 0.6, hz), vec(hx + 3, 0.6, hz), vec(hx, 3.8, hz), vec(hx + 2.5, 2.0, hz + 1)])
    for miss in misses:
        miss.update({"tag": "MissPoint", "layer": MISS_COLLIDER_LAYER,
                     "components": [{"type": "BoxCollider", "fields": {"size": vec(0.3, 0.3, 0.3)}}]})
    return node("Targets", children=[
        node("TargetPoints", children=points("Hit", [vec(hx - 0.6, 0.5, hz), vec(hx + 0.6, 0.5, hz),
                                                     vec(hx, 1.0, hz - 0.2), vec(hx, 0.4, hz + 1.2)])),
        node("MissPoints", children=misses),
        node("RobotPoints", children=points("Robot", [vec(hx - 3, 0, hz + 3), vec(hx, 0, hz + 4),
                                                      vec(hx + 3, 0, hz + 3)])),
        node("TargetForRobot", vec(hx, 0.6, hz)),
        node("TargetForHelicopter", vec(hx, 0.8, hz), points("Missile", [vec(hx, 1.0, hz), vec(hx, 0.5, hz + 1)])),
        node("HitLaserPoint", vec(hx, 0.8, hz + 1)),
        node("BlockContainer")],
        components=[{"type": "TargetsContainer", "fields": {
            "targetPoints": f"{root}/TargetPoints", "missPoints": f"{root}/MissPoints",
            "robotPoints": f"{root}/RobotPoints", "targetForRobot": f"{root}/TargetForRobot",
            "targetForHelicopter": f"{root}/TargetForHelicopter", "hitLaserPoint": f"{root}/HitLaserPoint",
            "blockContainer": f"{root}/BlockContainer"}}])


def tank_level_root(level, biome, enemies):
    """A tank level's root: the aiming camera and cover, sun, ground, the hero (who builds the
    profile's tank), the level's enemies, the level container, target points and level canvas."""
    hero_place = vec(0, 0, -7)
    return tank_level.furnish({"name": "Level", "children": [
        sun(),
        ground(ground_material(biome)),
        hero(),
        node("Enemies", children=enemies),
        level_container(),
        target_points(hero_place),
        {"template": "UI/LevelCanvas", "overrides": [
            {"path": "Lobby/Title", "components": [{"type": "Text", "fields": {"text": f"LEVEL {level}"}}]}]}]})


GROUND_MATERIALS = {"Desert": "Sand", "Green": "Grass", "Snow": "Snow"}


def ground_material(biome):
    return GROUND_MATERIALS[biome]


# Where each kind of the level table stands in a tank level's scene: the tanks under the level's
# "Enemies", the rest under roots of their own, so the references between them stay paths of the file.
INFANTRY_KINDS = {"Rifleman", "RocketSoldier", "Jeep"}
DEFENCE_KINDS = {"Turret", "Zenitka"}


def root_of(kind):
    if kind == "Tank":
        return "Enemies"
    if kind in INFANTRY_KINDS:
        return infantry.ROOT
    if kind in DEFENCE_KINDS:
        return defences.ROOT
    if kind == "Robot":
        return robot_level.ROOT
    if kind == "Mech":
        return MECH_ROUTES
    return None


MECH_ROUTES = "Loose"  # the mechs and their loops stand at the scene's top level


def route_roots(entry):
    """Each route goes under the root of the enemies that follow it."""
    roots = {}
    for enemy in entry["enemies"]:
        for key in ("idleRoute", "attackRoute"):
            if enemy.get(key):
                root = root_of(enemy["kind"])
                if roots.setdefault(enemy[key], root) != root:
                    raise ValueError(f"level {entry['level']}: route {enemy[key]} is followed by enemies under two roots")
    return roots


# Mech idle logic (Mech::MechIdleLogic): stand until the alarm, walk the idle circuit, jump onto the attack circuit at the alarm.
MECH_IDLE, MECH_IDLE_MOVE, MECH_IDLE_JUMP = 0, 1, 2


def mech(enemy):
    """The mech (tools/groundgen/make_ground.py) among the enemies, facing the hero, with the circuits it
    walks (a looping route at the scene's top level beside it); a boss mech takes more hits."""
    x, z = enemy["at"]
    entry = {"template": "Ground/Enemies/Mech", "name": enemy["name"], "position": vec(x, 0, z), "rotation": vec(0, enemy["yaw"], 0)}
    fields = {}
    if enemy.get("idleRoute"):
        fields.update({"idleLogic": MECH_IDLE_MOVE, "circuitIdle": enemy["idleRoute"]})
    elif enemy.get("idle") == "Jump":
        fields["idleLogic"] = MECH_IDLE_JUMP
    if enemy.get("attackRoute"):
        fields["circuitAtack"] = enemy["attackRoute"]
    fields.update(enemy.get("tuning", {}))
    if "alarmDelay" in enemy:
        fields["timeOutAfterAlarm"] = enemy["alarmDelay"]
    if enemy.get("boss"):
        fields["health"] = 3600
    if fields:
        entry["overrides"] = [{"path": "", "components": [{"type": "Mech", "fields": fields}]}]
    return entry


def grouped(entry):
    """The level's objects by root: the tanks and their routes, the infantry, the defences, the
    scenery and the mechs."""
    level = entry["level"]
    routes = {r["name"]: r for r in entry["routes"]}
    roots = route_roots(entry)
    groups = {"Enemies": [], infantry.ROOT: [], defences.ROOT: [], scenery.ROOT: [], robot_level.ROOT: [], "Loose": []}
    lasered = {enemy["lasers"] for enemy in entry["enemies"] if enemy.get("lasers")}
    for enemy in entry["enemies"]:
        kind = enemy["kind"]
        if kind == "Tank":
            groups["Enemies"].append(enemy_tanks.tank(enemy, routes, level))
        elif kind in ("Rifleman", "RocketSoldier"):
            groups[infantry.ROOT].append(infantry.soldier(enemy))
        elif kind == "Jeep":
            groups[infantry.ROOT].append(infantry.jeep(enemy))
        elif kind == "Turret":
            groups[defences.ROOT].append(defences.turret(enemy))
        elif kind == "Zenitka":
            groups[defences.ROOT].append(defences.zenitka(enemy))
        elif kind == "Mech":
            groups["Loose"].append(mech(enemy))
        elif kind == "Robot":
            groups[robot_level.ROOT].append(robot_level.robot(enemy))
        else:
            raise ValueError(f"level {level}: no builder for the enemy kind {kind} yet")
    for name, route in routes.items():
        root = roots.get(name)
        if root == "Enemies":
            groups["Enemies"].append(enemy_tanks.route_node(route))
        elif root == infantry.ROOT:
            groups[infantry.ROOT].append(infantry.route_node(route))
        elif root == robot_level.ROOT:
            groups[robot_level.ROOT].insert(0, robot_level.route_node(route))
        elif root == MECH_ROUTES:
            groups["Loose"].append(circuit(route["name"], table_points(route)))
        else:
            raise ValueError(f"level {level}: no enemy follows route {name}")
    if groups[robot_level.ROOT]:
        groups[robot_level.ROOT].insert(-1, robot_level.aim_point())
    for piece in entry["scenery"]:
        if piece["name"] in lasered:
            groups[robot_level.ROOT].insert(0, robot_level.house(piece))
        elif piece["kind"] == "Mine":
            groups[defences.ROOT].append(defences.mine_of(piece))
        elif piece["kind"] == "Bunker":
            groups[defences.ROOT].append(defences.bunker(piece))
        elif piece["kind"] == "JeepWreck":
            groups[infantry.ROOT].append(infantry.wreck(piece))
        else:
            groups[scenery.ROOT] += scenery.build(piece)
    return groups


def tank_level_scene(entry):
    groups = grouped(entry)
    roots = [{"name": name, "children": groups[name]} for name in (scenery.ROOT, defences.ROOT, infantry.ROOT, robot_level.ROOT)
             if groups[name]]
    level = tank_level_root(entry["level"], entry["biome"], groups["Enemies"])
    if groups[robot_level.ROOT]:
        # The robot's beams aim at the point that walks the cover while the hero hides.
        targets = next(child for child in level["children"] if child["name"] == "Targets")
        targets["components"][0]["fields"]["targetForRobot"] = robot_level.AIM_POINT
    return {"objects": [level] + roots + groups["Loose"] + terrain.scene_objects(entry)}


def level_scene(entry):
    mode = entry["mode"]
    if mode == "Tank":
        return tank_level_scene(entry)
    if mode == "Helicopter":
        return helicopter_level.level_scene(entry, terrain.scene_objects(entry, spread=2.5))
    if mode == "FPVDrone":
        return drone_level.scene(entry, terrain.scene_objects(entry))
    if mode == "Plane":
        return plane_level.level_scene(entry)
    raise ValueError(f"level {entry['level']}: no scene for the mode {mode}")


def scene_table():
    levels = [{"name": "Startup", "Id": 0}]
    levels += [{"name": f"Level_{n}", "Id": level_build_index(n)} for n in range(1, LEVEL_COUNT + 1)]
    return {"type": "Template", "root": {"name": "LevelList", "components": [
        {"type": "LevelList", "fields": {"scenesList": levels}}]}}


def build_list():
    scenes = [{"name": "Startup", "buildIndex": 0, "file": "scenes/Startup.json"}]
    scenes += [{"name": f"Level_{n}", "buildIndex": level_build_index(n), "file": f"scenes/levels/Level_{n}.json"}
               for n in range(1, LEVEL_COUNT + 1)]
    scenes += [{"name": "BaseCamp", "buildIndex": BASE, "file": "scenes/BaseCamp.json"},
               {"name": "Fight", "buildIndex": FIGHT, "file": "scenes/Fight.json"},
               {"name": "WorldMap", "buildIndex": WORLD_MAP, "file": "scenes/WorldMap.json"},
               {"name": "TopViewRange", "buildIndex": TOP_VIEW_RANGE, "file": "scenes/TopViewRange.json"}]
    return {"scenes": sorted(scenes, key=lambda s: s["buildIndex"])}


def base_scene():
    buildings = [box(f"Building {i + 1}", "Building", vec(x, h / 2, z), vec(3, h, 3))
                 for i, (x, z, h) in enumerate([(-6, 8, 2.5), (0, 11, 4.0), (6, 8, 3.0), (-3, 3, 1.5)])]
    controls = {"type": "StandInBaseScreen", "fields": {}}
    return {"objects": [{"name": "Base", "children": [
        camera("Main Camera", vec(0, 9, -10), 35), sun(), ground("Grass"),
        {"name": "Buildings", "children": buildings}, defences.dust_emitter(),
        status_canvas("Base/HUD", controls)]}]}


def placeholder_scene(root, ground_material, text):
    return {"objects": [{"name": root, "children": [
        camera("Main Camera", vec(0, 8, -12), 30), sun(), ground(ground_material),
        {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                       {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}}],
         "children": [{"name": "Status", "components": [
             {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                                  "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 200},
                                                  "anchoredPosition": {"x": 0, "y": -80}}},
             {"type": "Text", "fields": {"text": text, "font": FONT, "fontSize": 64, "alignment": 4,
                                         "color": colour((1, 1, 1))}}]}]}]}]}


def main():
    for name, rgb in BIOMES:
        material(name, rgb)
    material("Building", (0.6, 0.58, 0.55))
    material("CrashTank", (0.12, 0.1, 0.09))
    enemy_tanks.materials()
    material("HealthFrame", (0.08, 0.08, 0.08), "Unlit/Color")
    material("HealthOrange", (1.0, 0.6, 0.1), "Unlit/Color")
    material("HealthRed", (0.9, 0.12, 0.1), "Unlit/Color")
    write("resources/UI/LevelCanvas.json", level_canvas.template())
    write("resources/UI/Clips/health.json", level_canvas.health_clip())
    write("resources/UI/Money.json", level_canvas.money_coin())
    scenery.materials()
    defences.materials()
    terrain.materials()
    drone_level.write_resources()
    plane_level.write_resources()
    write("resources/Core/SceneTable.json", scene_table())
    write("tables/BuildScenes.json", build_list())
    helicopter_level.write_content()
    campaign.check()
    (CONTENT / "tables/Campaign.json").write_text(campaign.table_text(), encoding="utf-8")
    # The scenes are built from the table as written, so what content-check reads is what they hold.
    table = json.loads((CONTENT / "tables/Campaign.json").read_text(encoding="utf-8"))
    for entry in table["levels"]:
        write(f"scenes/levels/Level_{entry['level']}.json", level_scene(entry))
    write("scenes/BaseCamp.json", base_scene())
    fight = placeholder_scene("Fight", "Sand", "Base assault")
    fight["objects"][0]["children"].append(defences.dust_emitter())
    write("scenes/Fight.json", fight)


if __name__ == "__main__":
    main()
