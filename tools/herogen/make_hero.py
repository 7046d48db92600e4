#!/usr/bin/env python3
"""Writes the hero's content: the tank and weapon catalogues, the twenty tank models built from
primitive meshes, their skins (own colours, pattern skins, decals), the tank men's crew figures,
the weapons' projectile and impact templates, the tanks' animator and the shared materials.

Run from anywhere:  python3 tools/herogen/make_hero.py
The files it writes are committed; edit this script, not them.

Every tank model carries the nodes the hero looks up: "Trapdoor" (the hatch hinge), "Hero_container"
(one crew figure per tank man), "Smoke_damage" (light and wreck smoke), "FirePoint" (the muzzle of
the main barrel), and an animator whose "ToShoot" and "ToCover" triggers move its "Body" out of
cover and back.
"""

import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
RES = CONTENT / "resources"

MAT = "Hero/Materials"
PATTERN_MAT = f"{MAT}/Pattern"
DECAL_MAT = f"{MAT}/Decal"
ANIMATOR = "Hero/Tanks/TankAnimator"
SHOOT_SLIDE = 1.6  # units the body rolls forward out of cover


def write(path, data):
    target = RES / f"{path}.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")


def vec(x=0.0, y=0.0, z=0.0):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4)}


def rgba(rgb, alpha=1.0):
    r, g, b = rgb
    return {"r": round(r, 3), "g": round(g, 3), "b": round(b, 3), "a": alpha}


def darker(rgb, k):
    return tuple(c * k for c in rgb)


# ---- materials ----

def material(name, rgb, shader="Standard", emission=None, texture=None, alpha=1.0):
    fields = {"shader": shader, "colors": {"_Color": rgba(rgb, alpha)}}
    if emission:
        fields["colors"]["_EmissionColor"] = rgba(emission)
    if texture:
        fields["textures"] = {"_MainTex": {"texture": texture}}
    write(f"{MAT}/{name}", {"type": "Material", "fields": fields})
    return f"{MAT}/{name}"


def materials():
    material("Pattern", (1, 1, 1), texture="Hero/Skins/Own/Scout")
    material("Decal", (1, 1, 1), shader="Transparent/Diffuse", texture="Hero/Skins/Decals/Star")
    for name, rgb in [("Track", (0.13, 0.13, 0.14)), ("Wheel", (0.3, 0.3, 0.29)), ("Gun", (0.2, 0.21, 0.22)),
                      ("Optic", (0.05, 0.08, 0.12)), ("RocketBody", (0.78, 0.78, 0.72)), ("RocketTip", (0.85, 0.16, 0.1)),
                      ("Drum", (0.35, 0.33, 0.2)), ("Skin", (0.93, 0.76, 0.6))]:
        material(name, rgb)
    material("LaserGlow", (0.45, 0.95, 1.0), emission=(0.3, 0.8, 1.0))
    material("Lamp", (1.0, 0.85, 0.4), emission=(0.9, 0.7, 0.2))
    material("Shell", (1.0, 0.85, 0.3), shader="Unlit/Color")
    material("Flame", (1.0, 0.5, 0.1), shader="Unlit/Color")
    material("Beam", (0.5, 1.0, 1.0), shader="Unlit/Color")
    material("Bolt", (0.7, 0.4, 1.0), shader="Unlit/Color")
    material("Pellet", (0.2, 0.2, 0.2))
    material("Smoke", (0.55, 0.55, 0.55), shader="Particles/Alpha Blended", alpha=0.55)
    material("WreckSmoke", (0.12, 0.12, 0.12), shader="Particles/Alpha Blended", alpha=0.7)
    material("Fire", (1.0, 0.55, 0.15), shader="Particles/Additive", alpha=0.9)
    material("Spark", (1.0, 0.9, 0.5), shader="Particles/Additive", alpha=0.9)
    material("Splash", (0.8, 0.9, 1.0), shader="Particles/Alpha Blended", alpha=0.7)
    material("Zap", (0.5, 0.95, 1.0), shader="Particles/Additive", alpha=0.9)
    material("Flash", (1.0, 0.95, 0.8), shader="Particles/Additive", alpha=1.0)
    material("Tracer", (1.0, 0.3, 0.08), shader="Unlit/Color")  # glows orange at full emission
    for i, (uniform, gear) in enumerate(CREW_COLOURS):
        material(f"Uniform{i}", uniform)
        material(f"Headgear{i}", gear)


# ---- scene object entries ----

def obj(name, position=None, rotation=None, scale=None, components=None, children=None, active=None):
    entry = {"name": name}
    if active is not None:
        entry["active"] = active
    if position:
        entry["position"] = position
    if rotation:
        entry["rotation"] = rotation
    if scale:
        entry["scale"] = scale
    if components:
        entry["components"] = components
    if children:
        entry["children"] = children
    return entry


def mesh(name, shape, mat, position, scale, rotation=None, children=None):
    return obj(name, position, rotation, scale,
               [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [mat]}}], children)


def cube(name, mat, position, scale, rotation=None, children=None):
    return mesh(name, "Cube", mat, position, scale, rotation, children)


def rod_z(name, mat, position, length, thickness):
    """A cylinder lying along +z, `length` long, centred at `position`."""
    return mesh(name, "Cylinder", mat, position, vec(thickness, length / 2, thickness), vec(90, 0, 0))


def wheel(name, position, radius, width):
    return mesh(name, "Cylinder", f"{MAT}/Wheel", position, vec(radius * 2, width / 2, radius * 2), vec(0, 0, 90))


def particles(name, mat, active, rate, size, speed, lifetime, colour, radius=0.3, angle=15.0, burst=0, loop=True, seed=1,
              gravity=0.0):
    emission = {"enabled": True, "rateOverTime": rate}
    if burst:
        emission["bursts"] = [{"time": 0, "count": burst}]
    main = {"duration": 1.0, "loop": loop, "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
            "startColor": rgba(colour, 1.0), "simulationSpace": 1 if loop else 0,  # smoke stays behind a moving tank
            "maxParticles": 200}
    if gravity:
        main["gravityModifier"] = gravity
    return obj(name, rotation=vec(-90, 0, 0), active=active, components=[
        {"type": "ParticleSystem", "fields": {
            "main": main,
            "emission": emission,
            "shape": {"shapeType": 2, "angle": angle, "radius": radius},  # a cone
            "useAutoRandomSeed": False, "randomSeed": seed}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": [f"{MAT}/{mat}"]}}])


# ---- crew ----

# Uniform and headgear colours of the eight tank men, by crew position.
CREW_COLOURS = [((0.33, 0.42, 0.25), (0.28, 0.36, 0.2)), ((0.45, 0.38, 0.25), (0.6, 0.1, 0.1)),
                ((0.2, 0.25, 0.35), (0.15, 0.15, 0.18)), ((0.5, 0.45, 0.35), (0.8, 0.75, 0.6)),
                ((0.25, 0.3, 0.22), (0.9, 0.6, 0.1)), ((0.6, 0.6, 0.62), (0.2, 0.4, 0.75)),
                ((0.15, 0.15, 0.15), (0.85, 0.85, 0.85)), ((0.35, 0.1, 0.12), (0.95, 0.8, 0.2))]


def headgear(i):
    gear = f"{MAT}/Headgear{i}"
    kind = i % 4
    if kind == 0:  # round helmet
        return [mesh("Helmet", "Sphere", gear, vec(0, 0.4, 0), vec(0.3, 0.2, 0.3))]
    if kind == 1:  # beret
        return [mesh("Beret", "Cylinder", gear, vec(0.03, 0.45, 0), vec(0.3, 0.035, 0.28), vec(0, 0, 12))]
    if kind == 2:  # peaked cap
        return [cube("Cap", gear, vec(0, 0.44, 0), vec(0.26, 0.08, 0.26)),
                cube("Peak", gear, vec(0, 0.41, 0.15), vec(0.22, 0.025, 0.12))]
    return [mesh("Helmet", "Sphere", gear, vec(0, 0.4, 0), vec(0.3, 0.2, 0.3)),  # helmet with goggles
            cube("Goggles", f"{MAT}/Optic", vec(0, 0.38, 0.12), vec(0.22, 0.06, 0.05))]


def crew_figure(i):
    parts = [mesh("Torso", "Cylinder", f"{MAT}/Uniform{i}", vec(0, 0.06, 0), vec(0.34, 0.17, 0.28)),
             mesh("Head", "Sphere", f"{MAT}/Skin", vec(0, 0.33, 0), vec(0.24, 0.24, 0.24))]
    return obj(f"Crew{i}", children=parts + headgear(i), active=(i == 0))


# ---- tanks ----

# name, shop name, colour, hull (width, height, length), turret (style, width, height, length),
# barrels (count, length, thickness), extras, magazine, weapons (main, special)
TANKS = [
    ("Scout", "Scout", (0.36, 0.48, 0.26), (1.9, 0.6, 2.8), ("box", 1.1, 0.45, 1.3), (1, 1.7, 0.16), [], 5, ("Standart", "Standart")),
    ("Warden", "Warden", (0.72, 0.62, 0.42), (2.0, 0.65, 3.0), ("round", 1.3, 0.45, 1.3), (1, 1.9, 0.18), ["antenna"], 5, ("Standart1", "ThreeShots")),
    ("Hornet", "Hornet", (0.85, 0.62, 0.1), (1.8, 0.55, 2.7), ("wedge", 1.2, 0.4, 1.4), (2, 1.5, 0.13), ["rockets"], 5, ("TwoShots", "Rocket")),
    ("Rhino", "Rhino", (0.45, 0.45, 0.46), (2.3, 0.75, 3.2), ("box", 1.5, 0.55, 1.6), (1, 1.6, 0.26), ["blade", "skirts"], 4, ("Standart2", "BuckShot")),
    ("Mantis", "Mantis", (0.25, 0.6, 0.55), (1.9, 0.55, 2.9), ("dome", 1.3, 0.6, 1.3), (1, 2.2, 0.12), ["laser"], 5, ("Standart0", "Laser")),
    ("Viper", "Viper", (0.2, 0.22, 0.2), (1.7, 0.5, 3.1), ("wedge", 1.1, 0.38, 1.5), (1, 2.4, 0.14), ["skirts"], 6, ("Standart_fast", "Fire")),
    ("Bulwark", "Bulwark", (0.52, 0.42, 0.3), (2.4, 0.8, 3.3), ("box", 1.6, 0.6, 1.7), (1, 2.0, 0.24), ["drums", "mg"], 5, ("Standart3", "Rocket1")),
    ("Cobra", "Cobra", (0.62, 0.15, 0.12), (2.0, 0.6, 3.0), ("round", 1.4, 0.5, 1.4), (2, 1.8, 0.15), ["rockets", "antenna"], 5, ("TwoShots2", "HomingRocket")),
    ("Falcon", "Falcon", (0.7, 0.75, 0.8), (1.9, 0.55, 3.0), ("wedge", 1.3, 0.42, 1.5), (1, 2.3, 0.16), ["radar"], 6, ("Standart1", "ThreeShots1")),
    ("Jackal", "Jackal", (0.6, 0.45, 0.25), (2.1, 0.6, 3.0), ("box", 1.3, 0.45, 1.4), (3, 1.5, 0.12), ["skirts"], 6, ("FourShoots", "Rocket2")),
    ("Mammoth", "Mammoth", (0.3, 0.35, 0.22), (2.7, 0.85, 3.6), ("box", 1.8, 0.65, 1.9), (2, 2.1, 0.22), ["drums", "skirts", "mg"], 4, ("Standart4", "TwoShots3")),
    ("Raptor", "Raptor", (0.15, 0.25, 0.45), (2.0, 0.55, 3.1), ("dome", 1.4, 0.55, 1.4), (2, 2.0, 0.12), ["laser", "antenna"], 5, ("Standart2", "Laser2")),
    ("Basilisk", "Basilisk", (0.42, 0.5, 0.15), (2.2, 0.65, 3.2), ("round", 1.5, 0.55, 1.5), (3, 1.8, 0.13), ["laser"], 5, ("TwoShots", "Laser3")),
    ("Tempest", "Tempest", (0.9, 0.92, 0.95), (2.1, 0.6, 3.2), ("wedge", 1.4, 0.45, 1.6), (1, 2.6, 0.18), ["laser", "radar"], 5, ("Standart_fast", "Laser4")),
    ("Goliath", "Goliath", (0.38, 0.28, 0.2), (2.8, 0.9, 3.7), ("box", 1.9, 0.7, 2.0), (1, 2.5, 0.32), ["blade", "drums"], 4, ("Standart4", "SeveralLasers")),
    ("Phantom", "Phantom", (0.35, 0.2, 0.45), (1.9, 0.5, 3.0), ("dome", 1.2, 0.5, 1.3), (2, 2.2, 0.11), ["laser", "skirts"], 6, ("Standart3", "ThreeShots_2")),
    ("Kraken", "Kraken", (0.1, 0.4, 0.42), (2.3, 0.7, 3.3), ("round", 1.6, 0.6, 1.6), (2, 1.9, 0.17), ["rockets", "radar"], 5, ("TwoShots2", "HomingRocket2")),
    ("Hydra", "Hydra", (0.55, 0.58, 0.6), (2.4, 0.7, 3.4), ("dome", 1.6, 0.65, 1.6), (3, 2.0, 0.12), ["laser", "antenna"], 6, ("FourShoots", "ChainLaser")),
    ("Leviathan", "Leviathan", (0.08, 0.09, 0.1), (2.6, 0.8, 3.6), ("wedge", 1.7, 0.55, 1.9), (2, 2.4, 0.2), ["laser", "skirts", "radar"], 5, ("Standart4", "ChainLaser2")),
    ("Sovereign", "Sovereign", (0.78, 0.62, 0.2), (2.7, 0.85, 3.7), ("round", 1.8, 0.65, 1.8), (3, 2.3, 0.16), ["rockets", "laser", "drums"], 6, ("Standart_fast", "LaserHomingRockets")),
]


def turret_body(style, w, h, l):
    pattern = PATTERN_MAT
    if style == "round":
        return [mesh("TurretBody", "Cylinder", pattern, vec(0, h / 2, 0), vec(w, h / 2, l))]
    if style == "dome":
        return [mesh("TurretBody", "Sphere", pattern, vec(0, h * 0.35, 0), vec(w, h * 1.4, l)),
                mesh("Ring", "Cylinder", pattern, vec(0, 0.05, 0), vec(w * 1.02, 0.05, l * 1.02))]
    if style == "wedge":
        return [cube("TurretBody", pattern, vec(0, h / 2, -0.1), vec(w, h, l * 0.85)),
                cube("TurretNose", pattern, vec(0, h * 0.4, l * 0.38), vec(w * 0.85, h * 0.55, l * 0.4), vec(-28, 0, 0))]
    return [cube("TurretBody", pattern, vec(0, h / 2, 0), vec(w, h, l)),
            cube("Bustle", pattern, vec(0, h * 0.45, -l * 0.6), vec(w * 0.8, h * 0.7, l * 0.3))]


def barrels(count, length, thick, turret_len, turret_h, laser):
    spacing = max(thick * 2.2, 0.3)
    offsets = [0.0] if count == 1 else [(i - (count - 1) / 2) * spacing for i in range(count)]
    y = turret_h * 0.45
    base_z = turret_len * 0.45
    parts = [cube("Mantlet", PATTERN_MAT, vec(0, y, base_z), vec(spacing * count + 0.2, turret_h * 0.6, 0.25))]
    for i, x in enumerate(offsets):
        parts.append(rod_z(f"Barrel{i}", f"{MAT}/Gun", vec(x, y, base_z + length / 2), length, thick))
        tip = f"{MAT}/LaserGlow" if laser else f"{MAT}/Gun"
        parts.append(rod_z(f"Muzzle{i}", tip, vec(x, y, base_z + length - 0.08), 0.22, thick * 1.5))
        if laser:
            parts.append(rod_z(f"Coil{i}", f"{MAT}/LaserGlow", vec(x, y, base_z + length * 0.45), 0.12, thick * 1.7))
    # The main barrel is the middle one (the first of an even pair).
    main_x = offsets[(count - 1) // 2]
    parts.append(obj("FirePoint", position=vec(main_x, y, base_z + length + 0.05)))
    return parts


def turret_extras(extras, w, h, l):
    parts = []
    if "rockets" in extras:
        for side in (-1, 1):
            x = side * (w / 2 + 0.22)
            pod = [cube("Pod", f"{MAT}/Gun", vec(0, 0, 0), vec(0.36, 0.3, 0.7))]
            for j, (dx, dy) in enumerate([(-0.08, 0.07), (0.08, 0.07), (-0.08, -0.07), (0.08, -0.07)]):
                pod.append(mesh(f"Rocket{j}", "Sphere", f"{MAT}/RocketTip", vec(dx, dy, 0.36), vec(0.11, 0.11, 0.11)))
            parts.append(obj(f"RocketPod{'L' if side < 0 else 'R'}", position=vec(x, h * 0.5, 0.05), children=pod))
    if "mg" in extras:
        parts.append(obj("MachineGun", position=vec(-w * 0.3, h + 0.08, 0.1), children=[
            cube("Mount", f"{MAT}/Gun", vec(0, 0, 0), vec(0.14, 0.14, 0.22)),
            rod_z("Gun", f"{MAT}/Gun", vec(0, 0.03, 0.32), 0.5, 0.05)]))
    if "antenna" in extras:
        parts.append(mesh("Antenna", "Cylinder", f"{MAT}/Gun", vec(w * 0.35, h + 0.6, -l * 0.35), vec(0.03, 0.6, 0.03)))
    if "radar" in extras:
        parts.append(obj("Radar", position=vec(w * 0.3, h, -l * 0.3), children=[
            mesh("Mast", "Cylinder", f"{MAT}/Gun", vec(0, 0.15, 0), vec(0.06, 0.15, 0.06)),
            mesh("Dish", "Sphere", f"{MAT}/RocketBody", vec(0, 0.35, 0), vec(0.45, 0.1, 0.45), vec(20, 0, 0))]))
    if "laser" in extras:
        parts.append(mesh("Emitter", "Sphere", f"{MAT}/LaserGlow", vec(-w * 0.28, h + 0.05, -l * 0.2), vec(0.22, 0.22, 0.22)))
    return parts


def hatch_and_crew(turret_h, turret_len):
    top = turret_h
    hinge_z = -turret_len * 0.18
    hatch = obj("Trapdoor", position=vec(0.12, top + 0.02, hinge_z), rotation=vec(-135, 0, 0), children=[
        mesh("Lid", "Cylinder", PATTERN_MAT, vec(0, 0, 0.24), vec(0.46, 0.025, 0.46))])
    crew = obj("Hero_container", position=vec(0.12, top - 0.05, hinge_z + 0.24), children=[crew_figure(i) for i in range(8)])
    return [hatch, crew]


def hull_parts(rgb, w, h, l, extras):
    track_h = 0.5
    track_w = 0.42
    parts = [cube("Hull", PATTERN_MAT, vec(0, track_h + h / 2 - 0.05, 0), vec(w - 0.2, h, l)),
             cube("Glacis", PATTERN_MAT, vec(0, track_h + h * 0.55, l / 2 + 0.12), vec(w - 0.3, h * 0.6, 0.5), vec(40, 0, 0)),
             cube("Engine deck", PATTERN_MAT, vec(0, track_h + h + 0.02, -l * 0.33), vec(w * 0.75, 0.08, l * 0.28)),
             mesh("Lamp L", "Sphere", f"{MAT}/Lamp", vec(-w * 0.35, track_h + h * 0.7, l / 2 + 0.02), vec(0.14, 0.14, 0.1)),
             mesh("Lamp R", "Sphere", f"{MAT}/Lamp", vec(w * 0.35, track_h + h * 0.7, l / 2 + 0.02), vec(0.14, 0.14, 0.1))]
    for side in (-1, 1):
        x = side * (w / 2 - track_w / 2 + 0.08)
        tag = "L" if side < 0 else "R"
        parts.append(cube(f"Track {tag}", f"{MAT}/Track", vec(x, track_h / 2, 0), vec(track_w, track_h, l + 0.2)))
        wheels = max(4, int(l / 0.6))
        for j in range(wheels):
            z = -l / 2 + 0.35 + j * (l - 0.7) / (wheels - 1)
            parts.append(wheel(f"Wheel {tag}{j}", vec(x + side * (track_w / 2 + 0.01), track_h * 0.42, z), 0.2, 0.06))
        # The decal painted on each hull side.
        parts.append(cube(f"Decal {tag}", DECAL_MAT, vec(side * (w / 2 - 0.09), track_h + h * 0.5, l * 0.1),
                          vec(0.02, h * 0.7, h * 0.7)))
        if "skirts" in extras:
            parts.append(cube(f"Skirt {tag}", PATTERN_MAT, vec(x + side * (track_w / 2 + 0.04), track_h * 0.65, 0),
                              vec(0.05, track_h * 0.55, l * 0.9)))
    if "blade" in extras:
        parts.append(cube("Blade", f"{MAT}/Gun", vec(0, track_h * 0.5, l / 2 + 0.45), vec(w + 0.2, 0.45, 0.1), vec(-15, 0, 0)))
    if "drums" in extras:
        for k, x in enumerate((-w * 0.25, w * 0.25)):
            parts.append(mesh(f"Drum {k}", "Cylinder", f"{MAT}/Drum", vec(x, track_h + h * 0.6, -l / 2 - 0.22),
                              vec(0.4, 0.25, 0.4), vec(0, 0, 90)))
    smoke = obj("Smoke_damage", position=vec(0, track_h + h + 0.1, -l * 0.3), children=[
        particles("SmokeSmall", "Smoke", False, 14, 0.7, 1.2, 1.6, (0.6, 0.6, 0.6), seed=3),
        particles("SmokeBig", "WreckSmoke", False, 30, 1.4, 2.0, 2.4, (0.15, 0.15, 0.15), radius=0.6, seed=5)])
    parts.append(smoke)
    return parts, track_h + h


def tank_model(tank):
    key, _, rgb, (w, h, l), (style, tw, th, tl), (count, length, thick), extras, _, _ = tank
    hull, deck = hull_parts(rgb, w, h, l, extras)
    turret_children = turret_body(style, tw, th, tl) + barrels(count, length, thick, tl, th, "laser" in extras)
    turret_children += turret_extras(extras, tw, th, tl) + hatch_and_crew(th, tl)
    turret_children.append(cube("Decal Rear", DECAL_MAT, vec(0, th * 0.5, -tl / 2 - 0.012 if style != "box" else -tl * 0.75 - 0.012),
                                vec(tw * 0.45, th * 0.6 if style != "dome" else th * 0.5, 0.02)))
    turret = obj("Turret", position=vec(0, deck, -l * 0.08), children=turret_children)
    body = obj("Body", children=hull + [turret])
    root = obj(key, components=[{"type": "Animator", "fields": {"controller": ANIMATOR}}], children=[body])
    write(f"Hero/Tanks/{key}", {"type": "Template", "root": root})


def animator():
    def clip(name, start, end):
        write(f"Hero/Tanks/{name}", {"type": "AnimationClip", "fields": {
            "wrapMode": "ClampForever",
            "tracks": [{"path": "Body", "property": "localPosition.z",
                        "curve": [{"time": 0, "value": start}, {"time": 0.3, "value": end}]}]}})
    clip("ToShoot", 0.0, SHOOT_SLIDE)
    clip("ToCover", SHOOT_SLIDE, 0.0)
    write(ANIMATOR, {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "ToShoot", "type": "Trigger"}, {"name": "ToCover", "type": "Trigger"}],
        "states": [{"name": "Cover"}, {"name": "Shoot", "clip": "Hero/Tanks/ToShoot"},
                   {"name": "BackToCover", "clip": "Hero/Tanks/ToCover"}],
        "transitions": [
            {"from": "Cover", "to": "Shoot", "conditions": [{"mode": "If", "parameter": "ToShoot"}]},
            {"from": "BackToCover", "to": "Shoot", "conditions": [{"mode": "If", "parameter": "ToShoot"}]},
            {"from": "Shoot", "to": "BackToCover", "conditions": [{"mode": "If", "parameter": "ToCover"}]}],
        "defaultState": "Cover"}})


# ---- skins ----

def skin(path, pattern, base, marks, accent=None, scale=4.0, seed=0, size=64):
    fields = {"size": size, "pattern": pattern, "base": base, "marks": marks, "scale": scale, "seed": seed}
    if accent:
        fields["accent"] = accent
    write(path, {"type": "SkinTexture", "fields": fields})
    return path


# Pattern skins by pattern id: name, pattern, base, marks, accent, scale, price (0: not sold), hidden
PATTERNS = [
    ("Woodland", "Spots", (0.3, 0.4, 0.2), (0.15, 0.2, 0.1), (0.45, 0.38, 0.25), 3.0, 500, False),
    ("Desert", "Spots", (0.8, 0.7, 0.48), (0.6, 0.45, 0.28), (0.9, 0.85, 0.7), 3.0, 500, False),
    ("Arctic", "Spots", (0.92, 0.94, 0.96), (0.6, 0.65, 0.7), (0.8, 0.82, 0.85), 2.5, 750, False),
    ("Urban", "Digital", (0.5, 0.52, 0.55), (0.28, 0.3, 0.32), (0.75, 0.76, 0.78), 3.0, 750, False),
    ("Pixel Jungle", "Digital", (0.3, 0.42, 0.22), (0.18, 0.26, 0.12), (0.55, 0.5, 0.3), 3.0, 1000, False),
    ("Tiger", "Tiger", (0.9, 0.55, 0.1), (0.1, 0.08, 0.05), (0.95, 0.85, 0.6), 3.0, 1500, False),
    ("Zebra", "Tiger", (0.95, 0.95, 0.95), (0.08, 0.08, 0.08), (0.7, 0.7, 0.7), 4.0, 1500, False),
    ("Hazard", "Stripes", (0.95, 0.8, 0.1), (0.1, 0.1, 0.1), (0.6, 0.5, 0.1), 3.0, 2000, False),
    ("Checker", "Checks", (0.9, 0.9, 0.9), (0.15, 0.15, 0.15), None, 4.0, 2000, False),
    ("Ocean", "Waves", (0.2, 0.4, 0.65), (0.1, 0.2, 0.4), (0.5, 0.7, 0.85), 3.0, 2500, False),
    ("Lava", "Waves", (0.25, 0.05, 0.02), (0.95, 0.35, 0.05), (0.6, 0.1, 0.02), 2.5, 3000, False),
    ("Crimson", "Digital", (0.6, 0.1, 0.1), (0.3, 0.05, 0.05), (0.85, 0.3, 0.25), 3.0, 0, False),
    ("Royal", "Stripes", (0.3, 0.15, 0.5), (0.85, 0.7, 0.2), (0.5, 0.3, 0.7), 2.0, 0, False),
    ("Ghost", "Spots", (0.2, 0.2, 0.22), (0.1, 0.1, 0.12), (0.35, 0.35, 0.4), 3.5, 0, True),
]

# Decals by decal id: name, mark, mark colour, inner colour, price, hidden
DECALS = [
    ("Star", "Star", (0.95, 0.95, 0.9), (0.85, 0.15, 0.1), 0, False),
    ("Roundel", "Roundel", (0.15, 0.3, 0.7), (0.95, 0.95, 0.95), 300, False),
    ("Chevron", "Chevron", (0.95, 0.8, 0.1), (0.95, 0.95, 0.95), 300, False),
    ("Bolt", "Bolt", (0.95, 0.85, 0.1), (0.1, 0.1, 0.1), 500, False),
    ("Cross", "Cross", (0.1, 0.1, 0.1), (0.95, 0.95, 0.95), 500, False),
    ("Diamond", "Diamond", (0.8, 0.1, 0.1), (0.95, 0.85, 0.2), 750, False),
    ("Bars", "Bars", (0.95, 0.95, 0.95), (0.0, 0.0, 0.0), 750, False),
    ("Shark", "Teeth", (0.75, 0.1, 0.1), (0.97, 0.97, 0.97), 1500, False),
    ("Gold Star", "Star", (0.95, 0.75, 0.2), (0.6, 0.4, 0.05), 0, False),
    ("Snake", "Bolt", (0.2, 0.75, 0.2), (0.05, 0.3, 0.05), 0, True),
]


def skins():
    for tank in TANKS:
        key, rgb = tank[0], tank[2]
        skin(f"Hero/Skins/Own/{key}", "Panels", rgba(rgb), rgba(darker(rgb, 0.55)), rgba(darker(rgb, 0.75)), scale=3.0)
    patterns = [{"name": "Own", "texture": None, "price": 0, "hide": True}]
    for i, (name, pattern, base, marks, accent, scale, price, hide) in enumerate(PATTERNS):
        path = skin(f"Hero/Skins/Patterns/{name.replace(' ', '')}", pattern, rgba(base), rgba(marks),
                    rgba(accent) if accent else None, scale=scale, seed=i + 1)
        patterns.append({"name": name, "texture": path, "price": price, "hide": hide})
    decals = []
    for name, mark, colour, inner, price, hide in DECALS:
        path = skin(f"Hero/Skins/Decals/{name.replace(' ', '')}", mark, rgba((0, 0, 0), 0.0), rgba(colour), rgba(inner))
        decals.append({"name": name, "texture": path, "price": price, "hide": hide})
    return patterns, decals


# ---- tank men ----

# shop picture name, crew position, perks in unlock order (Bullet 0, Health 1, Damage 2, Reload 3)
TANK_MEN = [
    ("Rookie", 0, [1, 2, 3, 0]),
    ("Gunner", 1, [2, 2, 3, 2, 0]),
    ("Mechanic", 2, [1, 1, 3, 1, 0]),
    ("Loader", 3, [3, 0, 3, 0, 3]),
    ("Sniper", 4, [2, 3, 2, 2, 1]),
    ("Engineer", 5, [1, 0, 1, 3, 2, 0]),
    ("Veteran", 6, [2, 1, 3, 0, 2, 1]),
    ("Commander", 7, [1, 2, 3, 0, 1, 2, 3]),
]


def tank_men():
    return [{"name": name, "shopImage": f"UI/TankMen/{name}", "posInContainer": pos, "perks": perks}
            for name, pos, perks in TANK_MEN]


# ---- weapons ----

HERO_BULLET = {"type": "HeroBullet"}


def prefab(path, scale=1.0):
    return {"prefab": path, "scale": vec(scale, scale, scale)}


def projectile(path, body, shot=True):
    """A shot as the hero's projectile expects it: root, beam node, shot node with its body as child 0.
    `shot` False leaves out the HeroBullet (pellets and chain hops carry their own components)."""
    write(path, {"type": "Template", "root": obj(path.split("/")[-1], children=[
        obj("Beam", children=[obj("Shot", components=[HERO_BULLET] if shot else None, children=[body])])])})
    return path


def beam_shot(path, mat, trail_first, shot_component=HERO_BULLET, trail=True):
    """A beam or trail shot: the beam node carries the line (off until the shot shows it) and its beam
    component; a trail's line runs from the trail start (the beam node's child 0 or 1) to the shot. A laser
    or chain hop is drawn the same way: from where it started to where it struck."""
    name = path.split("/")[-1]
    line = {"type": "LineRenderer", "enabled": False,
            "fields": {"sharedMaterials": [f"{MAT}/{mat}"], "widthMultiplier": 0.3 if trail else 0.2,
                       "widthCurve": [{"time": 0, "value": 0.4}, {"time": 1, "value": 1.0}],
                       "positions": [vec(), vec(0, 0, 1)]}}
    beam = {"type": "Custom_Laser", "fields": {"_oldLaserSystem": not trail, "MaxLength": 300.0,
                                               "HitEffect": f"{name}/Beam/Shot", "startPointPos": f"{name}/Beam/TrailStart"}}
    shot = obj("Shot", components=[shot_component],
               children=[mesh("Body", "Sphere", f"{MAT}/{mat}", vec(), vec(0.18, 0.18, 0.18))])
    start = obj("TrailStart")
    children = [start, shot] if trail_first else [shot, start]
    write(path, {"type": "Template", "root": obj(name, children=[obj("Beam", components=[line, beam], children=children)])})
    return path


def pellet(path, blast):
    """A buckshot pellet: a ball that bounces away from the shell's impact and bursts on its fuse. Child 1 is
    the visible ball (hidden at the burst); child 0 the fuse's sparks."""
    name = path.split("/")[-1]
    sparks = particles("Fuse", "Spark", True, 40, 0.12, 1.0, 0.25, (1.0, 0.8, 0.4), radius=0.05, angle=40.0, seed=5)
    ball = mesh("Body", "Sphere", f"{MAT}/Pellet", vec(), vec(0.3, 0.3, 0.3))
    write(path, {"type": "Template", "root": obj(name, components=[
        {"type": "Rigidbody", "fields": {"mass": 1.0, "drag": 0.2}},
        {"type": "SphereCollider", "fields": {"radius": 0.15}},
        {"type": "Buck", "fields": {"explosionPrefab": prefab(blast, 0.8), "shakeParams": shake(1.2, 0.4)}}],
        children=[sparks, ball])})
    return path


def effect(path, *layers):
    """An impact effect: one-shot particle bursts that rise along the hit surface's normal. Each layer is
    (name, material, count, size, speed, colour, lifetime, cone angle, gravity)."""
    children = [particles(name, mat, True, 0, size, speed, lifetime, colour, radius=0.2, angle=angle, burst=count, loop=False,
                          seed=7 + i, gravity=gravity)
                for i, (name, mat, count, size, speed, colour, lifetime, angle, gravity) in enumerate(layers)]
    write(path, {"type": "Template", "root": obj(path.split("/")[-1], children=children)})
    return path


# The bright flash that marks the instant of a hit, then what flies from it.
def flash(size, colour=(1.0, 0.95, 0.75), lifetime=0.18):
    return ("Flash", "Flash", 1, size, 0.0, colour, lifetime, 0.0, 0.0)


def kill_camera(path):
    """The kill camera of the last enemy tank's shot: the rig flies from the main camera's place with
    its shell; its camera (child 0) chases from look point 0, behind the shell, and circles the
    struck tank from look point 1."""
    name = path.split("/")[-1]
    behind, aside = vec(0.6, 0.45, -2.4), vec(4.5, 2.2, -6.5)
    camera = obj("Camera", position=behind, components=[
        {"type": "Camera", "fields": {"fieldOfView": 40, "nearClipPlane": 0.1, "clearFlags": 1}}])
    look = obj("LookPoints", children=[obj("Look 0", position=behind), obj("Look 1", position=aside)])
    shell = obj("Bullet", children=[mesh("Body", "Capsule", f"{MAT}/Shell", vec(), vec(0.14, 0.2, 0.14), vec(90, 0, 0))])
    write(path, {"type": "Template", "root": obj(name, components=[
        {"type": "BulletCamera", "fields": {"Speed": 100.0, "lookPoints": f"{name}/LookPoints", "bullet": f"{name}/Bullet"}}],
        children=[camera, look, shell])})
    return path


def weapon_assets():
    w = "Hero/Weapons"
    assets = {
        "shell": projectile(f"{w}/Shell", mesh("Body", "Capsule", f"{MAT}/Shell", vec(), vec(0.14, 0.2, 0.14), vec(90, 0, 0))),
        "rocket": projectile(f"{w}/Rocket", obj("Body", children=[
            rod_z("Tube", f"{MAT}/RocketBody", vec(), 0.6, 0.14),
            mesh("Tip", "Cone", f"{MAT}/RocketTip", vec(0, 0, 0.38), vec(0.14, 0.18, 0.14), vec(90, 0, 0)),
            mesh("Flame", "Sphere", f"{MAT}/Flame", vec(0, 0, -0.36), vec(0.12, 0.12, 0.2))])),
        "flame": projectile(f"{w}/Fireball", mesh("Body", "Sphere", f"{MAT}/Flame", vec(), vec(0.5, 0.5, 0.5))),
        "bolt": projectile(f"{w}/Bolt", mesh("Body", "Capsule", f"{MAT}/Bolt", vec(), vec(0.1, 0.3, 0.1), vec(90, 0, 0))),
        "buck": projectile(f"{w}/BuckShell", mesh("Body", "Sphere", f"{MAT}/Shell", vec(), vec(0.25, 0.25, 0.25))),
        "laser": beam_shot(f"{w}/LaserBeam", "Beam", trail_first=False),
        "trail": beam_shot(f"{w}/TracerShell", "Tracer", trail_first=False),
        "gun": beam_shot(f"{w}/GunTracer", "Tracer", trail_first=True),
        "chain": beam_shot(f"{w}/ChainHop", "Bolt", trail_first=False, shot_component={"type": "LaserChain"}),
        "hit": effect(f"{w}/Hits/Explosion", flash(3.2),
                      ("Fire", "Fire", 30, 1.0, 5.0, (1.0, 0.6, 0.2), 0.6, 60.0, 0.0),
                      ("Smoke", "Smoke", 12, 1.6, 1.5, (0.45, 0.42, 0.4), 1.4, 50.0, -0.05),
                      ("Sparks", "Spark", 20, 0.15, 10.0, (1.0, 0.85, 0.4), 0.5, 70.0, 1.0)),
        "smallhit": effect(f"{w}/Hits/Spark", flash(1.0, lifetime=0.1),
                           ("Sparks", "Spark", 14, 0.12, 7.0, (1.0, 0.9, 0.5), 0.4, 60.0, 1.0),
                           ("Dust", "Smoke", 4, 0.6, 1.0, (0.6, 0.55, 0.5), 0.6, 40.0, 0.0)),
        "water": effect(f"{w}/Hits/Splash",
                        ("Splash", "Splash", 24, 0.5, 6.0, (0.85, 0.92, 1.0), 0.9, 20.0, 1.5),
                        ("Mist", "Splash", 8, 1.4, 1.2, (0.9, 0.95, 1.0), 1.0, 60.0, 0.0)),
        "zap": effect(f"{w}/Hits/Zap", flash(1.8, (0.6, 0.95, 1.0), 0.15),
                      ("Zap", "Zap", 18, 0.5, 3.0, (0.5, 0.95, 1.0), 0.4, 60.0, 0.0),
                      ("Sparks", "Zap", 12, 0.12, 8.0, (0.8, 1.0, 1.0), 0.35, 70.0, 0.5)),
        "killcam": kill_camera(f"{w}/KillCamera"),
    }
    assets["blast"] = effect(f"{w}/Hits/PelletBlast", flash(2.2),
                             ("Fire", "Fire", 18, 0.8, 4.0, (1.0, 0.6, 0.2), 0.45, 70.0, 0.0),
                             ("Smoke", "Smoke", 6, 1.2, 1.2, (0.45, 0.42, 0.4), 1.0, 50.0, -0.05))
    assets["pellet"] = pellet(f"{w}/Pellet", assets["blast"])
    return assets


def shake(power=1.0, time=0.5):
    return {"powerRot": vec(0, 0, power), "speedRot": vec(0, 0, 15), "timeRot": vec(0, 0, time)}


def points(*xs, y=-0.4, z=1.0):
    return [vec(x, y, z) for x in xs]


def weapons(a):
    base = {"hitWaterPrefab": prefab(a["water"]), "fireVFXPrefab": prefab(a["smallhit"]),
            "slowMoPrefab": a["killcam"], "slowMoHitPrefab": "Vfx/Boom_effect"}

    def rec(kind, bullet, n=1, rate=0.0, coeff=1.0, radius=3.0, speed=120.0, sound=0, fire=None, hits=None,
            scale=1.0, hit="hit", **extra):
        record = dict(base)
        blast = round(min(max(radius / 3.0, 0.5), 2.0), 2)  # the impact effect grows with the area radius
        record.update({"templateName": kind, "bulletPrefab": prefab(a[bullet], scale), "hitPrefab": prefab(a[hit], blast),
                       "bulletsNumber": n, "fireRate": rate, "shootSound": sound, "damageCoefficient": coeff,
                       "explosionRadius": radius, "speed": speed, "firePoints": fire or points(0.0),
                       "hitPoints": hits or [], "fovChange": 2.0, "upPower": 1.5, "upTime": 0.12,
                       "shakeParams": shake()})
        record.update(extra)
        return record

    fan3 = [vec(0, -10, 0), vec(0, 0, 0), vec(0, 10, 0)]
    spread3 = [vec(-1.2, 0, 0), vec(0, 0, 0), vec(1.2, 0, 0)]
    pair = points(-0.35, 0.35)
    homing_shoot = {"homing": True, "homingParams": {"homingType": 1, "angle": 60.0, "distance": 160.0,
                                                     "directionChangeSpeed": 4.0, "usePriorities": True,
                                                     "homingPriorities": [1, 0, 2]}}
    homing_way = {"homing": True, "homingParams": {"homingType": 0, "angle": 45.0, "distance": 90.0,
                                                   "directionChangeSpeed": 3.0, "usePriorities": False,
                                                   "homingPriorities": [1, 0, 2]}}
    wobble = {"yaw": True, "yawParams": {"freq": vec(6, 6, 0), "ampl": vec(3, 3, 0)}}
    laser = {"hit": "zap", "radius": 2.0, "speed": 300.0, "sound": 3, "hideTime": 0.7}
    records = [
        rec("Standart", "shell"),
        rec("ThreeShots", "shell", 3, 0.12, 0.55, 2.5, sound=1, fire=points(-0.4, 0.0, 0.4), hits=spread3),
        rec("Fire", "flame", 1, coeff=1.6, radius=5.0, speed=60.0, gravity=2.0, sound=2, shakeParams=shake(1.5)),
        rec("Rocket", "rocket", coeff=1.8, radius=6.0, speed=70.0, sound=2, shakeParams=shake(2.0), **wobble),
        rec("Laser", "laser", coeff=1.5, **laser),
        rec("Standart1", "shell", coeff=1.15),
        rec("Standart2", "shell", coeff=1.3, scale=1.1),
        rec("ThreeShots1", "shell", 3, 0.1, 0.6, 2.5, sound=1, fire=points(-0.4, 0.0, 0.4), fanPower=fan3, fanTime=0.15),
        rec("Rocket1", "rocket", 2, 0.2, 1.1, 5.0, 75.0, 2, fire=pair, **wobble),
        rec("TwoShots", "shell", 2, 0.15, 0.7, 2.5, fire=pair),
        rec("FourShoots", "shell", 4, 0.1, 0.45, 2.0, sound=1, fire=points(-0.45, -0.15, 0.15, 0.45)),
        rec("Rocket2", "rocket", 3, 0.15, 1.0, 5.0, 75.0, 2, fire=points(-0.5, 0.0, 0.5), fanPower=fan3, fanTime=0.2),
        rec("HomingRocket", "rocket", 2, 0.2, 1.3, 5.0, 60.0, 2, fire=pair, **homing_shoot),
        rec("Standart3", "shell", coeff=1.45, scale=1.15),
        rec("Standart4", "shell", coeff=1.6, scale=1.25, shakeParams=shake(1.4)),
        rec("TwoShots2", "shell", 2, 0.12, 0.85, 2.5, fire=pair),
        rec("Laser2", "laser", 2, 0.1, 1.0, fire=pair, hits=[vec(-0.6, 0, 0), vec(0.6, 0, 0)], **laser),
        rec("Laser3", "laser", 3, 0.08, 0.8, fire=points(-0.4, 0.0, 0.4), hits=spread3, **laser),
        rec("BuckShot", "buck", coeff=1.2, radius=4.0, speed=90.0, gravity=1.0, sound=2, bucksPrefab=prefab(a["pellet"]),
            bucksNumber=5, bucksMinTime=0.3, bucksMaxTime=1.2),
        rec("TwoShots3", "shell", 2, 0.2, 1.0, 3.0, 110.0, 1, fire=pair, gravity=0.5),
        rec("Laser4", "laser", coeff=2.5, shakeParams=shake(2.0), **laser),
        rec("Standart0", "shell", coeff=0.9),
        rec("Standart_fast", "trail", coeff=1.2, speed=250.0, hideTime=0.3, distanceEndPoint=49.0),
        rec("SeveralLasers", "bolt", 5, 0.05, 0.35, 2.0, 180.0, 3, fire=points(-0.3, -0.15, 0.0, 0.15, 0.3),
            rndAngle=vec(1.5, 1.5, 0), hit="zap"),
        rec("ThreeShots_2", "shell", 3, 0.08, 0.7, 2.5, sound=1, fire=points(-0.5, 0.0, 0.5), fanPower=fan3, fanTime=0.1,
            hits=spread3),
        rec("HomingRocket2", "rocket", 4, 0.12, 0.9, 4.0, 55.0, 2, fire=points(-0.45, -0.15, 0.15, 0.45), **homing_way),
        rec("ChainLaser", "laser", coeff=1.2, chainPrefab=prefab(a["chain"]), chainHitPrefab=prefab(a["zap"]),
            chainCoeff=0.6, chainNumber=4, chainDelay=0.25, **laser),
        rec("ChainLaser2", "laser", coeff=1.4, chainPrefab=prefab(a["chain"]), chainHitPrefab=prefab(a["zap"]),
            chainCoeff=0.7, chainNumber=6, chainDelay=0.2, **laser),
        rec("LaserHomingRockets", "laser", coeff=1.2, homingRocketTemplate="HomingRocket3", rocketsNumber=4,
            homing=True, homingParams=homing_shoot["homingParams"], **laser),
        rec("HomingRocket3", "rocket", coeff=0.8, radius=4.0, speed=50.0, sound=2, **homing_shoot),
        rec("HeroHelicopter", "gun", rate=0.1, coeff=1.0, radius=1.5, speed=200.0, rndAngle=vec(1, 1, 0), hideTime=0.2,
            hit="smallhit", fovChange=0.0, upPower=0.0, upTime=0.0),
        rec("HeroHelicopterFast", "gun", coeff=0.8, radius=1.0, speed=260.0, rndAngle=vec(1.5, 1.5, 0), hideTime=0.15,
            hit="smallhit", fovChange=0.0, upPower=0.0, upTime=0.0),
    ]
    return records


def main():
    materials()
    animator()
    for tank in TANKS:
        tank_model(tank)
    patterns, decals = skins()
    weapon_records = weapons(weapon_assets())
    write("Catalogues/Weapons", {"type": "WeaponCatalogue", "fields": {"templates": weapon_records}})
    templates = []
    for tank in TANKS:
        key, name, _, _, _, _, _, magazine, (main_weapon, special) = tank
        templates.append({"tankName": name, "tankPrefab": f"Hero/Tanks/{key}", "mainTexture": f"Hero/Skins/Own/{key}",
                          "bullets": magazine, "mainWeapone": main_weapon, "secondWeapone": special,
                          "shopPos": vec(0, 0, 0), "shot_vfx": "Hero/Weapons/Hits/Spark",
                          "shot_bullet": "Hero/Weapons/Shell", "shootSound": 0, "shotTankAnim": "Hero/Tanks/ToShoot"})
    write("Catalogues/HeroTanks", {"type": "HeroTankCatalogue", "fields": {
        "weapons": "Catalogues/Weapons", "templates": templates, "patternsTexture": patterns, "decalsTexture": decals,
        "tankMan": tank_men()}})
    boom = obj("Boom_effect", children=[
        particles("Fireball", "Fire", True, 0, 2.2, 6.0, 0.9, (1.0, 0.6, 0.2), radius=0.8, angle=70, burst=50, loop=False,
                  seed=11),
        particles("Smoke", "WreckSmoke", True, 0, 2.5, 3.0, 2.5, (0.2, 0.2, 0.2), radius=1.0, angle=50, burst=30,
                  loop=False, seed=13)])
    write("Vfx/Boom_effect", {"type": "Template", "root": boom})


if __name__ == "__main__":
    main()
