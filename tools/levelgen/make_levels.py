#!/usr/bin/env python3
"""Writes the campaign's scene content: the build list, the scene table of the first scene, the
shared stand-in level and one scene file per campaign level.

Run from anywhere:  python3 tools/levelgen/make_levels.py
The files it writes are committed; edit this script, not them.

Build indices: 0 the start-up scene, 72 the base, 73 the fight, 74 the world map. Campaign levels
1 to 71 use build indices 1 to 71, levels 72 to 77 the indices 75 to 80 after the fixed scenes.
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
import robot_level

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
LEVEL_COUNT = 77
BASE, FIGHT, WORLD_MAP = 72, 73, 74
FONT = "fonts/DejaVuSans"
PLANE_LEVEL = 12  # flown with the plane (plane_level.py)
MISS_COLLIDER_LAYER = "MissCollider"

# Ground colours by biome: desert, green, snow (the campaign's worlds cycle through them).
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


def status_canvas(root_path, controller, extra=None):
    """A screen-space canvas with one line of text at the top; `controller` points at the text."""
    controller["fields"]["statusText"] = f"{root_path}/Status"
    return {"name": "HUD",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                           {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}},
                           controller],
            "children": [{"name": "Status", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                                     "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 200},
                                                     "anchoredPosition": {"x": 0, "y": -80}}},
                {"type": "Text", "fields": {"font": FONT, "fontSize": 64, "alignment": 4,
                                            "color": colour((1, 1, 1))}}]}] + (extra or [])}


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


def stand_in_level():
    """The level every campaign scene instances until its own enemies are built; its hero builds the profile's tank."""
    enemies = enemy_tanks.enemies()
    hero_place = vec(0, 0, -7)
    return tank_level.furnish({"type": "Template", "root": {"name": "Level", "children": [
        sun(),
        ground("Sand"),
        hero(),
        {"name": "Enemies", "children": enemies},
        level_container(),
        target_points(hero_place),
        {"template": "UI/LevelCanvas"}]}})


def level_biome(level):
    """The campaign's worlds cycle through the biomes ten levels at a time: 0 desert, 1 green, 2 snow."""
    return ((level - 1) // 10) % len(BIOMES)


def level_scene(level):
    if level == drone_level.LEVEL:
        return drone_level.scene()
    if level == helicopter_level.LEVEL:
        return helicopter_level.level_scene(level)
    biome = BIOMES[level_biome(level)][0]
    # Enemies stand a little differently from level to level, so consecutive levels look apart.
    shift = ((level * 7) % 5) - 2
    return {"objects": [{"template": "StandIn/Level", "name": "Level", "overrides": [
        {"path": "Ground", "components": [{"type": "MeshRenderer", "fields": {"sharedMaterials": [f"StandIn/Materials/{biome}"]}}]},
        {"path": "Enemies", "position": vec(float(shift), 0, 0)},
        {"path": "LevelCanvas/Lobby/Title", "components": [{"type": "Text", "fields": {"text": f"LEVEL {level}"}}]}]
        + enemy_tanks.level_overrides(level) + robot_level.level_overrides(level)}]
        + scenery.scene_objects(level) + defences.scene_objects(level) + infantry.scene_objects(level)
        + mech_objects(level) + robot_level.scene_objects(level)}


MECH_LEVEL = 9  # the campaign level where a walking mech joins the enemies


def mech_objects(level):
    """The mech (tools/groundgen/make_ground.py) standing beside the enemy tanks, facing the hero."""
    if level != MECH_LEVEL:
        return []
    return [{"template": "Ground/Enemies/Mech", "name": "Mech", "position": vec(3.5, 0, 25), "rotation": vec(0, 186, 0)}]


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
               {"name": "WorldMap", "buildIndex": WORLD_MAP, "file": "scenes/WorldMap.json"}]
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
    write("resources/StandIn/Level.json", stand_in_level())
    drone_level.write_resources()
    write("resources/Core/SceneTable.json", scene_table())
    write("tables/BuildScenes.json", build_list())
    helicopter_level.write_content()
    for level in range(1, LEVEL_COUNT + 1):
        if level == PLANE_LEVEL:
            plane_level.write_all(level, level_biome(level))
        else:
            write(f"scenes/levels/Level_{level}.json", level_scene(level))
    write("scenes/BaseCamp.json", base_scene())
    fight = placeholder_scene("Fight", "Sand", "Base assault")
    fight["objects"][0]["children"].append(defences.dust_emitter())
    write("scenes/Fight.json", fight)
    write("scenes/WorldMap.json", placeholder_scene("WorldMap", "Grass", "World map"))


if __name__ == "__main__":
    main()
