#!/usr/bin/env python3
"""Writes the world map's scene (build index 74, scenes/WorldMap.json) and what it shows the map
with: one flat colour per owner id (resources/WorldMap/Materials/OwnerNN.json, the player's a clear
blue at id 0, since every world's layout makes its first root the player's), the two border line
templates (resources/WorldMap/BorderRegion.json, BorderCluster.json) and their materials.

Run from anywhere:  python3 tools/mapgen/make_map_scene.py
The files it writes are committed; edit this script, not them.

The map object turns its local y into world z with no offset or scale (a quarter turn about x), so
the region meshes it builds from a template's (x, y) points and the geometry read from the template
as (x, 0, y) agree; content-check refuses a map object that does not. Until the map scene controller
lands, StandInWorldMap builds world 0 on it at start, painted by cluster.
"""

import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
FONT = "fonts/DejaVuSans"
SEA = (0.09, 0.16, 0.27)

# Owner colours by owner id: the player first, then bots in hues that part from their neighbours.
OWNER_COLOURS = [
    (0.16, 0.52, 0.98),  # the player
    (0.86, 0.26, 0.22), (0.96, 0.62, 0.16), (0.95, 0.86, 0.28), (0.36, 0.72, 0.30),
    (0.20, 0.68, 0.62), (0.62, 0.38, 0.78), (0.92, 0.48, 0.68), (0.62, 0.44, 0.26),
    (0.64, 0.68, 0.26), (0.62, 0.18, 0.28), (0.62, 0.88, 0.38), (0.88, 0.74, 0.52),
    (0.50, 0.55, 0.62), (0.98, 0.52, 0.40), (0.56, 0.86, 0.74),
]
CLUSTER_LINE = (0.06, 0.07, 0.09)
REGION_LINE_WIDTH = 0.02   # world units; about two pixels from the map camera
CLUSTER_LINE_WIDTH = 0.05


def colour(rgb, alpha=1.0):
    r, g, b = rgb
    return {"r": r, "g": g, "b": b, "a": alpha}


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": x, "y": y, "z": z}


def write(name, data):
    path = CONTENT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n", encoding="utf-8")


def flat_material(name, rgb):
    write(f"resources/WorldMap/Materials/{name}.json",
          {"type": "Material", "fields": {"shader": "Unlit/Color", "colors": {"_Color": colour(rgb)}}})
    return f"WorldMap/Materials/{name}"


def line_template(name, material, width):
    """A world-space closed line; the map gives it its points (and a region line its material)."""
    write(f"resources/WorldMap/{name}.json", {"type": "Template", "root": {"name": name, "components": [
        {"type": "LineRenderer", "fields": {"sharedMaterials": [material], "shadowCastingMode": 0, "receiveShadows": False,
                                            "widthMultiplier": width, "useWorldSpace": True, "loop": True}}]}})
    return f"WorldMap/{name}"


def map_object(owner_materials, region_line, cluster_line):
    return {"name": "Map", "rotation": vec(90, 0, 0), "components": [
        {"type": "WorldMapBeh", "fields": {"countryMaterials": owner_materials, "borderRegionPrefab": region_line,
                                           "borderClusterPrefab": cluster_line}},
        {"type": "StandInWorldMap", "fields": {"map": "WorldMap/Map", "worldId": 0}}]}


def scene(owner_materials, region_line, cluster_line):
    camera = {"name": "Main Camera", "position": vec(0, 8.6, 0), "rotation": vec(90, 0, 0), "components": [
        {"type": "Camera", "fields": {"fieldOfView": 60, "clearFlags": 1, "backgroundColor": colour(SEA)}}]}
    sun = {"name": "Sun", "rotation": vec(50, -30, 0),
           "components": [{"type": "Light", "fields": {"type": 0, "intensity": 1.0, "shadows": 0}}]}
    hud = {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                         {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}}],
           "children": [{"name": "Status", "components": [
               {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                                    "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 200},
                                                    "anchoredPosition": {"x": 0, "y": -80}}},
               {"type": "Text", "fields": {"text": "World map", "font": FONT, "fontSize": 64, "alignment": 4,
                                           "color": colour((1, 1, 1))}}]}]}
    return {"objects": [{"name": "WorldMap", "children": [camera, sun, map_object(owner_materials, region_line, cluster_line), hud]}]}


def main():
    owners = [flat_material(f"Owner{i:02d}", rgb) for i, rgb in enumerate(OWNER_COLOURS)]
    # The region line's own material shows only until the map gives it its cluster's darker one.
    region_line = line_template("BorderRegion", flat_material("BorderRegion", CLUSTER_LINE), REGION_LINE_WIDTH)
    cluster_line = line_template("BorderCluster", flat_material("BorderCluster", CLUSTER_LINE), CLUSTER_LINE_WIDTH)
    write("scenes/WorldMap.json", scene(owners, region_line, cluster_line))


if __name__ == "__main__":
    main()
