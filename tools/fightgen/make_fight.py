#!/usr/bin/env python3
"""Writes the top-view combat's content: the eleven top-view bullet templates under
prebaf/TopViewBullets/, their hit effects ("Vfx/Boom_effect_laser_hit_3") and the arena shield
("Vfx/Force_ShieldTV"), the materials they use, and the developer scene "TopViewRange", a target
range where one turntable tank fires every top-view bullet at a row of dummies.

Run from anywhere:  python3 tools/fightgen/make_fight.py
The files it writes are committed; edit this script, not them.

Layouts the bullets rely on (content-check names a template that breaks one):
- straight bullets (BulletVFXStandart, …Yellow, BulletVFX3Shoots, BulletVFXBuckShot): root, beam node
  with its line and Custom_Laser drawing from the tail point "StartPoint" to the bullet, the bullet
  (BaseCamp::StandartBulletTV) with its body as child 0;
- lasers (BulletVFXLaserBlue, BulletVFXLaserYellow): the same three levels, the beam's line on the
  beam node, stretched from the muzzle to the bolt (LaserTV);
- the chain hop (BulletVFXLaserBlueChain): root, beam node (line off until the hop shows it), hop;
- the rocket (Missile, BaseCamp::RocketTV) and the homing bolts (MissileHoming,
  BulletVFXLaserBlueHoming, HomingBulletTV): one object with its body as child 0, modelled along +y;
- the bomblet (Buck, BuckTV): rigid body, sphere collider, the fuse's sparks at child 0 and the
  bomblet at child 1.
"""

import json
import pathlib
import sys

# The content helpers (file writing, vectors, colours, object entries) are the hero generator's.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "herogen"))
from make_hero import obj, rgba, vec, write  # noqa: E402

MAT = "Fight/Materials"
BULLETS = "prebaf/TopViewBullets"
FONT = "fonts/DejaVuSans"
BOLD = "fonts/DejaVuSans-Bold"
SPHERE, CONE = 0, 2
LOCAL, WORLD = 0, 1
FOR_NOT_BULLET = "ForNotBULLET"  # the layer every shot's sweep ignores

# TankParamsTV::TankType and Fight::Types, as scene data stores them.
RANGER = 0
RED = 1


# ---- materials ----

def material(name, rgb, shader="Unlit/Color", alpha=1.0, floats=None):
    fields = {"shader": shader, "colors": {"_Color": rgba(rgb, alpha)}}
    if floats:
        fields["floats"] = floats
    write(f"{MAT}/{name}", {"type": "Material", "fields": fields})


def materials():
    for name, rgb in [("ShellOrange", (1.0, 0.58, 0.18)), ("ShellYellow", (1.0, 0.92, 0.3)), ("ShellGreen", (0.62, 1.0, 0.32)),
                      ("BuckShell", (1.0, 0.42, 0.12)), ("LaserBlueCore", (0.78, 0.96, 1.0)), ("LaserYellowCore", (1.0, 0.96, 0.62)),
                      ("BoltBlue", (0.45, 0.88, 1.0)), ("Exhaust", (1.0, 0.78, 0.32))]:
        material(name, rgb)
    # Streaks and trails are blended over the sand rather than added to it, so they keep their colour.
    for name, rgb in [("TracerOrange", (1.0, 0.48, 0.08)), ("TracerYellow", (1.0, 0.84, 0.1)), ("TracerGreen", (0.5, 0.95, 0.15)),
                      ("TracerBuck", (0.95, 0.3, 0.04)), ("BoltTrail", (0.2, 0.6, 1.0))]:
        material(name, rgb, "Particles/Alpha Blended", 0.8)
    for name, rgb in [("Fuse", (1.0, 0.8, 0.4)), ("Zap", (0.45, 0.85, 1.0)), ("ZapCore", (0.9, 0.98, 1.0)), ("Spark", (1.0, 0.9, 0.55))]:
        material(name, rgb, "Particles/Additive", 0.9)
    # Laser lines glow at "_Emission" 2 (three times their colour); a chain hop's rises from 0 to 2 as it
    # shows, and a line dropped to 0 is its plain colour.
    material("LaserBlueLine", (0.08, 0.3, 0.95), "Particles/Alpha Blended", 0.9, {"_Emission": 2.0})
    material("LaserYellowLine", (0.33, 0.26, 0.04), "Particles/Alpha Blended", 0.9, {"_Emission": 2.0})
    material("ChainLine", (0.12, 0.33, 0.6), "Particles/Alpha Blended", 0.9, {"_Emission": 2.0})
    material("SmokeTrail", (0.85, 0.85, 0.82), "Particles/Alpha Blended", 0.6)
    material("Shield", (0.35, 0.78, 1.0), "Transparent/Diffuse", 0.32)
    material("ShieldRim", (0.6, 0.9, 1.0), "Particles/Additive", 0.5)
    for name, rgb in [("MissileBody", (0.36, 0.4, 0.3)), ("MissileTip", (0.85, 0.2, 0.1)), ("MissileFin", (0.2, 0.22, 0.18)),
                      ("Bomblet", (0.16, 0.16, 0.15)), ("RangeGround", (0.74, 0.68, 0.52)), ("RangeLane", (0.62, 0.56, 0.43)),
                      ("RangeLine", (0.93, 0.9, 0.8)), ("DummyPost", (0.46, 0.32, 0.2)), ("DummyRed", (0.82, 0.16, 0.11)),
                      ("DummyWhite", (0.95, 0.94, 0.88)), ("DummyBase", (0.32, 0.3, 0.28)), ("Turntable", (0.28, 0.3, 0.33)),
                      ("TurntableRing", (0.92, 0.74, 0.18)), ("TankHull", (0.32, 0.44, 0.26)), ("TankDark", (0.17, 0.19, 0.15)),
                      ("Barrel", (0.2, 0.21, 0.22)), ("Sandbag", (0.6, 0.55, 0.41)), ("Berm", (0.55, 0.5, 0.38))]:
        material(name, rgb, "Standard")


# ---- entries ----

def mesh(name, shape, mat, position=None, scale=None, rotation=None, components=None, children=None):
    return obj(name, position, rotation, scale,
               [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{MAT}/{mat}"], "shadowCastingMode": 0}}]
               + (components or []), children)


def solid(name, shape, mat, position=None, scale=None, rotation=None, children=None):
    """A part of a model that casts its shadow."""
    return obj(name, position, rotation, scale,
               [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{MAT}/{mat}"]}}], children)


def particles(name, mat, rate, size, speed, lifetime, colour, shape=SPHERE, radius=0.2, angle=25.0, burst=0, loop=True,
              space=LOCAL, duration=1.0, seed=1, rotation=None, max_particles=200):
    emission = {"enabled": True, "rateOverTime": rate}
    if burst:
        emission["bursts"] = [{"time": 0, "count": burst}]
    return obj(name, rotation=rotation, components=[
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": duration, "loop": loop, "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
                     "startColor": rgba(colour), "simulationSpace": space, "maxParticles": max_particles},
            "emission": emission,
            "shape": {"shapeType": shape, "angle": angle, "radius": radius},
            "useAutoRandomSeed": False, "randomSeed": seed}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": [f"{MAT}/{mat}"]}}])


def line(mat, width, tail_share=0.3, enabled=True):
    """The beam's line: thin at its tail (time 0), `width` at the bullet. Its points are set every frame."""
    entry = {"type": "LineRenderer", "fields": {
        "sharedMaterials": [f"{MAT}/{mat}"], "shadowCastingMode": 0, "useWorldSpace": True, "positions": [vec(), vec()],
        "widthMultiplier": width, "widthCurve": [{"time": 0, "value": tail_share}, {"time": 1, "value": 1.0}]}}
    if not enabled:
        entry["enabled"] = False
    return entry


def trail(mat, seconds, width):
    return {"type": "TrailRenderer", "fields": {
        "sharedMaterials": [f"{MAT}/{mat}"], "shadowCastingMode": 0, "time": seconds, "minVertexDistance": 0.1,
        "widthMultiplier": width, "widthCurve": [{"time": 0, "value": 1.0}, {"time": 1, "value": 0.1}]}}


def beam_template(name, shot_name, shot_components, body, line_component, extra_children=None):
    """root → beam node (line + Custom_Laser from "StartPoint" to the shot) → shot (its body at child 0)."""
    beam = f"{name}/Laser"
    laser = {"type": "Custom_Laser", "fields": {"_oldLaserSystem": False, "startPointPos": f"{beam}/StartPoint",
                                                "HitEffect": f"{beam}/{shot_name}"}}
    shot = obj(shot_name, components=shot_components, children=[body] + (extra_children or []))
    return {"type": "Template", "root": obj(name, children=[obj("Laser", components=[line_component, laser],
                                                                 children=[obj("StartPoint"), shot])])}


# ---- straight bullets ----

def straight(name, core, tracer, head):
    """A shell of the straight kind, authored at size 1: a record's size s scales the root (the body is one
    unit across, so s across), makes the line s wide and the trail's curve s times its own. `head` is the
    body's share of the line's width at the bullet."""
    bullet = {"type": "BaseCamp::StandartBulletTV", "fields": {"toDestroy": name, "_vec": vec(0, 0, 1)}}
    body = mesh("Body", "Sphere", core, scale=vec(head, head, head))
    glow = obj("Glow", components=[trail(tracer, 0.12, 0.8)])
    write(f"{BULLETS}/{name}", beam_template(name, "Bullet", [bullet], body, line(tracer, 1.0), [glow]))


def straight_bullets():
    straight("BulletVFXStandart", "ShellOrange", "TracerOrange", 1.0)
    straight("BulletVFXStandartYellow", "ShellYellow", "TracerYellow", 1.15)
    straight("BulletVFX3Shoots", "ShellGreen", "TracerGreen", 0.85)
    straight("BulletVFXBuckShot", "BuckShell", "TracerBuck", 1.35)


# ---- lasers and the chain hop ----

def laser(name, core, line_mat):
    bolt = {"type": "LaserTV", "fields": {"_vec": vec(0, 0, 1)}}
    body = mesh("Body", "Sphere", core, scale=vec(0.34, 0.34, 0.34))
    halo = particles("Halo", "Zap", 30, 0.35, 0.2, 0.2, (0.6, 0.9, 1.0), radius=0.05, seed=9, space=WORLD)
    write(f"{BULLETS}/{name}", beam_template(name, "Bullet", [bolt], body, line(line_mat, 0.28, 0.55), [halo]))


def chain_hop():
    name = "BulletVFXLaserBlueChain"
    spark = particles("Spark", "ZapCore", 40, 0.4, 0.5, 0.2, (0.85, 0.97, 1.0), radius=0.1, seed=12)
    template = beam_template(name, "Hop", [{"type": "LaserChainTV"}], spark, line("ChainLine", 0.3, 0.8, enabled=False))
    write(f"{BULLETS}/{name}", template)


# ---- rocket, homing bolts, bomblet ----

def missile_body(scale=1.0):
    """The missile along +y, its tip up: the rocket flies tilted so that its local y leads."""
    s = scale
    fin = lambda n, yaw: mesh(n, "Cube", "MissileFin", vec(0, -0.38 * s, 0), vec(0.55 * s, 0.16 * s, 0.04 * s), vec(0, yaw, 0))
    return obj("Body", children=[
        mesh("Tube", "Cylinder", "MissileBody", scale=vec(0.24 * s, 0.42 * s, 0.24 * s)),
        mesh("Tip", "Cone", "MissileTip", vec(0, 0.58 * s, 0), vec(0.24 * s, 0.32 * s, 0.24 * s)),
        fin("Fin A", 0), fin("Fin B", 90),
        mesh("Exhaust", "Sphere", "Exhaust", vec(0, -0.5 * s, 0), vec(0.18 * s, 0.26 * s, 0.18 * s))])


def rocket():
    smoke = obj("Trail", vec(0, -0.55, 0), components=[trail("SmokeTrail", 0.9, 0.4)], active=False)
    root = obj("Missile", components=[{"type": "BaseCamp::RocketTV", "fields": {"trail": "Missile/Trail"}}],
               children=[missile_body(), smoke])
    write(f"{BULLETS}/Missile", {"type": "Template", "root": root})


def homing_missile():
    name = "MissileHoming"
    homing = {"type": "HomingBulletTV", "fields": {"rotateObj": f"{name}/Body", "toDestroy": name, "_vec": vec(0, 0, 1)}}
    smoke = obj("Trail", vec(0, 0, 0), components=[trail("SmokeTrail", 0.6, 0.3)])
    write(f"{BULLETS}/{name}", {"type": "Template", "root": obj(name, components=[homing],
                                                                  children=[missile_body(0.8), smoke])})


def homing_bolt():
    name = "BulletVFXLaserBlueHoming"
    homing = {"type": "HomingBulletTV", "fields": {"rotateObj": f"{name}/Body", "toDestroy": name, "_vec": vec(0, 0, 1)}}
    body = obj("Body", children=[mesh("Core", "Capsule", "BoltBlue", scale=vec(0.26, 0.42, 0.26)),
                                 mesh("Tip", "Sphere", "LaserBlueCore", vec(0, 0.42, 0), vec(0.3, 0.3, 0.3))])
    glow = obj("Trail", components=[trail("BoltTrail", 0.5, 0.36)])
    write(f"{BULLETS}/{name}", {"type": "Template", "root": obj(name, components=[homing], children=[body, glow])})


def bomblet():
    name = "Buck"
    fuse = particles("Fuse", "Fuse", 40, 0.14, 1.0, 0.25, (1.0, 0.8, 0.4), shape=CONE, radius=0.05, angle=40.0, seed=5,
                     space=WORLD)
    ball = mesh("Body", "Sphere", "Bomblet", scale=vec(0.3, 0.3, 0.3))
    root = obj(name, components=[
        {"type": "Rigidbody", "fields": {"mass": 1.0, "drag": 0.2}},
        {"type": "SphereCollider", "fields": {"radius": 0.15}},
        {"type": "BuckTV", "fields": {"explosionPrefab": {"prefab": "Vfx/Boom_effect_small", "scale": vec(0.9, 0.9, 0.9)}}}],
        children=[fuse, ball])
    root["layer"] = FOR_NOT_BULLET  # other shots fly through the bomblets lying about
    write(f"{BULLETS}/{name}", {"type": "Template", "root": root})


# ---- effects ----

def effects():
    # A laser's strike: a blue-white crackle along the struck surface's normal.
    write("Vfx/Boom_effect_laser_hit_3", {"type": "Template", "root": obj("Boom_effect_laser_hit_3", children=[
        particles("Core", "ZapCore", 0, 1.1, 1.5, 0.25, (0.9, 0.98, 1.0), radius=0.1, burst=10, loop=False, seed=51),
        particles("Arcs", "Zap", 0, 0.35, 9.0, 0.35, (0.45, 0.85, 1.0), shape=CONE, radius=0.2, angle=60, burst=30,
                  loop=False, seed=52, rotation=vec(-90, 0, 0)),
        particles("Sparks", "Spark", 0, 0.15, 12.0, 0.3, (1.0, 0.95, 0.7), radius=0.1, burst=16, loop=False, seed=53)])})
    # The arena tank's protection after a respawn: a glassy dome with a glowing rim.
    write("Vfx/Force_ShieldTV", {"type": "Template", "root": obj("Force_ShieldTV", children=[
        mesh("Dome", "Sphere", "Shield", vec(0, 0.2, 0), vec(3.4, 2.6, 3.4)),
        mesh("Rim", "Cylinder", "ShieldRim", vec(0, 0.02, 0), vec(3.5, 0.02, 3.5)),
        particles("Glints", "ZapCore", 12, 0.25, 0.3, 0.6, (0.7, 0.92, 1.0), radius=1.6, seed=54)])})


# ---- the target range ----

CAMERA_AT = (0.0, 14.0, -5.0)
CAMERA_PITCH = 52.0
DUMMY_Z = 10.0
DUMMY_XS = [-4.2, -2.1, 0.0, 2.1, 4.2]
RANGE = "TopViewRange"


def colour(rgb, alpha=1.0):
    return rgba(rgb, alpha)


def ui_rect(anchor_min, anchor_max, pivot, size, position):
    xy = lambda v: {"x": v[0], "y": v[1]}
    return {"type": "RectTransform", "fields": {"anchorMin": xy(anchor_min), "anchorMax": xy(anchor_max), "pivot": xy(pivot),
                                                "sizeDelta": xy(size), "anchoredPosition": xy(position)}}


def ui(name, components, children=None):
    entry = {"name": name, "components": components}
    if children:
        entry["children"] = children
    return entry


def ui_image(rgb, alpha):
    return {"type": "Image", "fields": {"color": colour(rgb, alpha), "raycastTarget": False}}


def ui_text(value, size, rgb=(1, 1, 1), font=FONT):
    return {"type": "Text", "fields": {"text": value, "font": font, "fontSize": size, "alignment": 4, "color": colour(rgb),
                                       "raycastTarget": False}}


FULL = ui_rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def badge(index):
    """The damage badge a dummy keeps over itself: a dark plate with a gold rim and the number."""
    path = f"{RANGE}/HUD/Badges/Badge {index}"
    plate = ui("Plate", [ui_rect((0, 0), (1, 1), (0.5, 0.5), (-8, -8), (0, 0)), ui_image((0.08, 0.09, 0.08), 0.9)],
               [ui("Damage", [FULL, ui_text("0", 50, (1.0, 0.95, 0.8), BOLD)])])
    return ui(f"Badge {index}", [ui_rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (164, 84), (0, 0)), ui_image((0.98, 0.8, 0.22), 1.0)],
              [plate]), f"{path}", f"{path}/Plate/Damage"


def hud():
    header = ui("Header", [ui_rect((0, 1), (1, 1), (0.5, 1), (0, 250), (0, 0)), ui_image((0.07, 0.08, 0.07), 0.82)], [
        ui("Title", [ui_rect((0, 1), (1, 1), (0.5, 1), (0, 110), (0, -24)), ui_text("TOP-VIEW RANGE", 72, (0.98, 0.8, 0.22), BOLD)]),
        ui("Step", [ui_rect((0, 1), (1, 1), (0.5, 1), (-40, 90), (0, -140)), ui_text("Standard Ranger", 50)])])
    badges = [badge(i + 1) for i in range(len(DUMMY_XS))]
    footer = ui("Footer", [ui_rect((0, 0), (1, 0), (0.5, 0), (0, 110), (0, 0)), ui_image((0.07, 0.08, 0.07), 0.7)], [
        ui("Hint", [FULL, ui_text("Damage taken by each dummy", 40, (0.85, 0.88, 0.8))])])
    canvas = ui("HUD", [{"type": "RectTransform"}, {"type": "Canvas"},
                        {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}}],
                [header, ui("Badges", [FULL], [b[0] for b in badges]), footer])
    return canvas, badges


def dummy(index, x, badge_path, label_path):
    """A target stand: a round red-and-white board on a post, a red unit of the range that never dies."""
    name = f"Dummy {index}"
    # The board's face (its local up) looks at the range camera, so it reads as a round target.
    board = obj("Board", vec(0, 1.45, 0), vec(-38, 0, 0), children=[
        solid("Face", "Cylinder", "DummyWhite", scale=vec(1.5, 0.08, 1.5)),
        mesh("Ring", "Cylinder", "DummyRed", vec(0, 0.09, 0), vec(1.05, 0.02, 1.05)),
        mesh("Inner", "Cylinder", "DummyWhite", vec(0, 0.11, 0), vec(0.62, 0.02, 0.62)),
        mesh("Bull", "Cylinder", "DummyRed", vec(0, 0.13, 0), vec(0.26, 0.02, 0.26))])
    parts = [solid("Base", "Cube", "DummyBase", vec(0, 0.08, 0), vec(1.2, 0.16, 0.8)),
             solid("Post", "Cylinder", "DummyPost", vec(0, 0.6, 0.12), vec(0.16, 0.55, 0.16)),
             board, obj("FirePoint", vec(0, 1.45, -0.2))]
    return obj(name, vec(x, 0, DUMMY_Z), components=[
        {"type": "BaseCamp::Fight", "fields": {"botSide": RED}},
        {"type": "TankParamsTV", "fields": {"health": 100000.0,
                                            "tankParts": {"firePoints": [f"{RANGE}/Dummies/{name}/FirePoint"]}}},
        {"type": "BoxCollider", "fields": {"center": vec(0, 1.2, 0), "size": vec(1.6, 2.4, 0.7)}},
        {"type": "RangeDummy", "fields": {"badge": badge_path, "label": label_path, "viewCamera": f"{RANGE}/Main Camera",
                                          "labelLift": 3.0}}], children=parts)


def turntable_tank():
    """The range's shooter: a tank on a turntable that turns as one; two barrels, two muzzles."""
    root = f"{RANGE}/Turntable Tank"
    barrel = lambda side, x: obj(f"Barrel {side}", vec(x, 0.12, 0.55), children=[
        solid("Tube", "Cylinder", "Barrel", vec(0, 0, 0.5), vec(0.14, 0.5, 0.14), vec(90, 0, 0)),
        solid("Muzzle", "Cylinder", "TankDark", vec(0, 0, 1.02), vec(0.2, 0.08, 0.2), vec(90, 0, 0)),
        obj("FirePoint", vec(0, 0, 1.15))])
    tower = obj("Tower", vec(0, 0.98, 0), children=[
        solid("Turret", "Cylinder", "TankHull", scale=vec(1.15, 0.2, 1.15)),
        solid("Hatch", "Cylinder", "TankDark", vec(-0.2, 0.24, -0.15), vec(0.4, 0.05, 0.4)),
        barrel("L", -0.24), barrel("R", 0.24)])
    params = {"tankType": RANGER, "sizeBullet": 0.45, "sizeSpecBullet": 0.45, "damageBullet": 10.0, "damageSpecBullet": 100.0,
              "speedBullet": 15.0, "speedSpecBullet": 15.0, "towerRotationSpeed": 8.0,
              "tankParts": {"tower": f"{root}/Tower",
                            "firePoints": [f"{root}/Tower/Barrel L/FirePoint", f"{root}/Tower/Barrel R/FirePoint"]}}
    return obj("Turntable Tank", vec(0, 0, 0), components=[
        {"type": "TankParamsTV", "fields": params},
        {"type": "RangeShooter", "fields": {"soundParent": f"{RANGE}/Main Camera"}}], children=[
        solid("Turntable", "Cylinder", "Turntable", vec(0, 0.06, 0), vec(3.4, 0.06, 3.4)),
        mesh("Ring", "Cylinder", "TurntableRing", vec(0, 0.125, 0), vec(3.0, 0.01, 3.0)),
        mesh("Deck", "Cylinder", "Turntable", vec(0, 0.13, 0), vec(2.8, 0.012, 2.8)),
        solid("Track L", "Cube", "TankDark", vec(-0.75, 0.36, 0), vec(0.4, 0.42, 2.3)),
        solid("Track R", "Cube", "TankDark", vec(0.75, 0.36, 0), vec(0.4, 0.42, 2.3)),
        solid("Hull", "Cube", "TankHull", vec(0, 0.62, 0), vec(1.3, 0.42, 2.1)),
        solid("Glacis", "Cube", "TankHull", vec(0, 0.58, 1.12), vec(1.3, 0.3, 0.3), vec(30, 0, 0)),
        tower])


def placed_bullet():
    """A straight bullet the scene sets down, off until the range reaches its step, flying at dummy 1."""
    name = "Placed Bullet"
    path = f"{RANGE}/{name}"
    bullet = obj("Bullet", components=[
        {"type": "BaseCamp::Bullet", "fields": {"Speed": 12.0, "damagePower": 15.0}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}],
        children=[mesh("Body", "Sphere", "ShellGreen", scale=vec(0.4, 0.4, 0.4))])
    laser = {"type": "Custom_Laser", "fields": {"_oldLaserSystem": False, "startPointPos": f"{path}/Laser/StartPoint",
                                                "HitEffect": f"{path}/Laser/Bullet"}}
    entry = obj(name, vec(DUMMY_XS[0], 1.3, 2.0), children=[
        obj("Laser", components=[line("TracerGreen", 0.35), laser], children=[obj("StartPoint"), bullet])])
    entry["active"] = False
    return entry


def placed_missile():
    """A missile the scene sets down at dummy 5, off until the range reaches its step."""
    body = obj("Model", rotation=vec(90, 0, 0), children=[missile_body()])  # the +y model turned to lead along +z
    entry = obj("Placed Missile", vec(DUMMY_XS[4], 0.8, 1.5), components=[
        {"type": "BaseCamp::Missile", "fields": {"target": f"{RANGE}/Dummies/Dummy 5", "speed": 14.0, "maxHeight": 6.0,
                                                 "damagePower": 25.0}}], children=[body])
    entry["active"] = False
    return entry


def scenery():
    lane = lambda x: mesh(f"Lane {x:+.1f}", "Cube", "RangeLane", vec(x, 0.005, DUMMY_Z / 2), vec(1.4, 0.01, DUMMY_Z + 2))
    stripes = [mesh(f"Line {i}", "Cube", "RangeLine", vec(0, 0.012, z), vec(14.0, 0.01, 0.12))
               for i, z in enumerate([2.5, 6.0])]
    bags = [solid(f"Sandbag {i}", "Capsule", "Sandbag", vec(-6.5 + 1.0 * i, 0.3, DUMMY_Z + 2.4), vec(0.55, 0.5, 0.55),
                  vec(0, 0, 90)) for i in range(14)]
    berm = solid("Berm", "Cube", "Berm", vec(0, 0.9, DUMMY_Z + 4.0), vec(16.0, 1.8, 1.6))
    return obj("Scenery", children=[lane(x) for x in DUMMY_XS] + stripes + bags + [berm])


def range_scene():
    canvas, badges = hud()
    dummies = [dummy(i + 1, x, badges[i][1], badges[i][2]) for i, x in enumerate(DUMMY_XS)]
    ground = obj("Ground", vec(0, 0, 8), scale=vec(6, 1, 6), components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Plane"}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{MAT}/RangeGround"]}},
        {"type": "BoxCollider", "fields": {"center": vec(0, -0.5, 0), "size": vec(10, 1, 10)}}])
    camera = obj("Main Camera", vec(*CAMERA_AT), vec(CAMERA_PITCH, 0, 0), components=[
        {"type": "Camera", "fields": {"fieldOfView": 60, "clearFlags": 1, "backgroundColor": colour((0.55, 0.7, 0.85))}}])
    camera["tag"] = "MainCamera"
    sun = obj("Sun", rotation=vec(50, -30, 0), components=[{"type": "Light", "fields": {"type": 0, "intensity": 1.0, "shadows": 2}}])
    container = obj("Level Container", components=[{"type": "LevelContainer", "fields": {"partsContainer": f"{RANGE}/Level Container/Parts"}}],
                    children=[obj("Parts")])
    pools = obj("Pools", components=[{"type": "BaseCamp::ObjectPoolManager", "fields": {"poolItems": [
        {"poolName": "Expl", "prefab": "Vfx/Boom_effect_small", "initialSize": 10, "createOnStart": True}]}}])
    checks = obj("Hit Checks", components=[{"type": "RangeHitChecks", "fields": {
        "units": [f"{RANGE}/Dummies/Dummy {i + 1}" for i in range(len(DUMMY_XS))]}}])
    director = obj("Range", components=[{"type": "TopViewRange", "fields": {
        "shooter": f"{RANGE}/Turntable Tank", "checks": f"{RANGE}/Hit Checks", "stepLabel": f"{RANGE}/HUD/Header/Step",
        "rangeBullet": f"{RANGE}/Placed Bullet", "rangeMissile": f"{RANGE}/Placed Missile"}}])
    root = obj(RANGE, children=[camera, sun, ground, scenery(), container, checks, turntable_tank(),
                                obj("Dummies", children=dummies), placed_bullet(), placed_missile(), director, canvas])
    path = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes" / f"{RANGE}.json"
    # The pool manager stands at the top of the scene: it keeps its object (and its pools) across scenes.
    path.write_text(json.dumps({"objects": [root, pools]}, indent=1) + "\n", encoding="utf-8")


def main():
    materials()
    straight_bullets()
    laser("BulletVFXLaserBlue", "LaserBlueCore", "LaserBlueLine")
    laser("BulletVFXLaserYellow", "LaserYellowCore", "LaserYellowLine")
    chain_hop()
    rocket()
    homing_missile()
    homing_bolt()
    bomblet()
    effects()
    range_scene()


if __name__ == "__main__":
    main()
