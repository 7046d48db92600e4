#!/usr/bin/env python3
"""Writes the ground enemies' shot content: the enemy shells (standard, triple-shot, fire and laser),
the rocket tank's missile, the soldiers' rifle bullet and rocket, the flash and burst where shots land,
and the window and door panes that bullets shatter, all from primitive meshes and particles.

Run from anywhere:  python3 tools/groundgen/make_ground.py
The files it writes are committed; edit this script, not them.

Shells hold their EnemyBullet two levels below the root, under a node whose Custom_Laser draws the
streak or laser line from a trailing start point to the shell; the rifle bullet sits the same way,
the soldier's rocket one level below its root. Each shot's child 0 is its visible body. A pane's
child 0 is the inactive holder of its shattered pieces, each with a rigid body.
"""

import pathlib
import sys

# The content helpers (file writing, vectors, colours, object entries) are the hero generator's.
sys.dont_write_bytecode = True  # leave nothing behind in the hero generator's folder
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "herogen"))
from make_hero import obj, rgba, vec, write  # noqa: E402
import static_guns  # noqa: E402
import robot  # noqa: E402

MAT = "Ground/Materials"
ENEMY_SHOTS = "prebaf/EnemyBulletEffects"
SOLDIER_SHOTS = "prebaf/SoldierBulletEffects"

# EnemyTank::EnemyBulletTypes and ParticleSystem enumerations, as scene data stores them.
STANDART, TWO_SHOOTS, FIRE, LASER = 0, 1, 2, 4
SPHERE, CONE = 0, 2
LOCAL, WORLD = 0, 1
STOP_DESTROY = 2
RPG_SPEED = 45.0  # units per second: a rocket is slower than a rifle bullet (80)


# ---- materials ----

def material(name, rgb, shader="Unlit/Color", alpha=1.0, floats=None):
    fields = {"shader": shader, "colors": {"_Color": rgba(rgb, alpha)}}
    if floats:
        fields["floats"] = floats
    write(f"{MAT}/{name}", {"type": "Material", "fields": fields})


def materials():
    material("Tracer", (1.0, 0.55, 0.15))
    material("TripleTracer", (0.75, 1.0, 0.25))
    material("Fireball", (1.0, 0.45, 0.1))
    material("Flames", (1.0, 0.45, 0.1), "Particles/Additive", 0.9)
    # The laser line glows at "_Emission" 2 and drops to this dim red once the shot has arrived.
    material("LaserLine", (0.33, 0.04, 0.06), "Particles/Additive", floats={"_Emission": 2.0})
    material("LaserCore", (1.0, 0.35, 0.35))
    material("MissileBody", (0.32, 0.36, 0.24), "Standard")
    material("MissileTip", (0.8, 0.14, 0.1), "Standard")
    material("MissileFin", (0.18, 0.2, 0.16), "Standard")
    material("Exhaust", (1.0, 0.75, 0.3))
    material("SmokeTrail", (0.85, 0.85, 0.82), "Particles/Alpha Blended", 0.6)
    material("RifleTracer", (1.0, 0.92, 0.55))
    material("RpgBody", (0.24, 0.3, 0.2), "Standard")
    material("RpgHead", (0.28, 0.28, 0.26), "Standard")
    material("Flash", (1.0, 0.8, 0.4), "Particles/Additive", 0.9)
    material("BurstFire", (1.0, 0.5, 0.12), "Particles/Additive", 0.9)
    material("BurstSmoke", (0.42, 0.4, 0.37), "Particles/Alpha Blended", 0.5)
    material("MechHull", (0.34, 0.38, 0.3), "Standard")
    material("MechDark", (0.15, 0.16, 0.15), "Standard")
    material("MechPilot", (0.85, 0.62, 0.2), "Standard")
    material("MechShield", (0.35, 0.75, 1.0), "Transparent/Diffuse", 0.35)
    material("MechBarFrame", (0.08, 0.08, 0.08))
    material("MechBarOrange", (1.0, 0.6, 0.1))
    material("MechBarRed", (0.9, 0.12, 0.1))
    material("Glass", (0.62, 0.84, 0.96), "Transparent/Diffuse", 0.45)
    material("DoorGlass", (0.7, 0.9, 0.78), "Transparent/Diffuse", 0.5)
    material("SoldierUniform", (0.62, 0.18, 0.14), "Standard")
    material("SoldierUniformDark", (0.34, 0.12, 0.1), "Standard")
    material("SoldierSkin", (0.93, 0.74, 0.58), "Standard")
    material("SoldierHelmet", (0.2, 0.24, 0.16), "Standard")
    material("Rifle", (0.12, 0.12, 0.12), "Standard")
    material("JeepBody", (0.44, 0.46, 0.28), "Standard")
    material("JeepDark", (0.22, 0.23, 0.15), "Standard")
    material("Tyre", (0.08, 0.08, 0.08), "Standard")
    material("BossMarker", (0.86, 0.1, 0.08))
    material("BossSkull", (0.96, 0.94, 0.88))
    material("BossSkullDark", (0.1, 0.05, 0.05))
    material("JeepBurnt", (0.1, 0.09, 0.08), "Standard")


# ---- scene object entries ----

def mesh(name, shape, mat, position=None, scale=None, rotation=None, components=None):
    return obj(name, position, rotation, scale,
               [{"type": "MeshFilter", "fields": {"sharedMesh": f"Primitives/{shape}"}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [f"{MAT}/{mat}"], "shadowCastingMode": 0}}]
               + (components or []))


def kinematic_body():
    return {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}


def particles(name, mat, rate, size, speed, lifetime, colour, shape=CONE, radius=0.2, angle=25.0, burst=0, loop=True,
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


def self_ending(seconds):
    """A silent particle system whose stop destroys its object: how the fire shell's template ends itself."""
    return {"type": "ParticleSystem", "fields": {
        "main": {"duration": seconds, "loop": False, "startLifetime": 0.1, "maxParticles": 1, "stopAction": STOP_DESTROY},
        "emission": {"enabled": True, "rateOverTime": 0}}}


def width(head, tail_share):
    """A strip that starts thin at its trailing end (time 0) and reaches `head` units at the shot."""
    return {"widthMultiplier": head, "widthCurve": [{"time": 0, "value": tail_share}, {"time": 1, "value": 1.0}]}


def line(mat, head, tail_share):
    fields = {"sharedMaterials": [f"{MAT}/{mat}"], "shadowCastingMode": 0, "useWorldSpace": True,
              "positions": [vec(), vec()]}
    fields.update(width(head, tail_share))
    return {"type": "LineRenderer", "fields": fields}


def streak_node(root, shot_name, line_component, shot):
    """The level between a template's root and its shot: the line and the Custom_Laser drawing it from
    the trailing start point to the shot."""
    base = f"{root}/Laser"
    laser = {"type": "Custom_Laser", "fields": {"_oldLaserSystem": False, "startPointPos": f"{base}/StartPoint",
                                                "HitEffect": f"{base}/{shot_name}"}}
    return obj("Laser", components=[line_component, laser], children=[obj("StartPoint"), shot])


# ---- enemy shells ----

def shell_template(name, kind, body, line_component, extra=None, root_components=None, speed=2.0):
    bullet = obj("Bullet", components=[{"type": "EnemyBullet", "fields": {"bulletTypes": kind, "Speed": speed}}, kinematic_body()],
                 children=[body] + (extra or []))
    node = streak_node(name, "Bullet", line_component, bullet) if line_component else obj("Laser", children=[bullet])
    write(f"{ENEMY_SHOTS}/{name}", {"type": "Template", "root": obj(name, components=root_components, children=[node])})


def shells():
    shell_template("BulletVFXStandart", STANDART, mesh("Body", "Sphere", "Tracer", scale=vec(0.5, 0.5, 0.5)),
                   line("Tracer", 0.26, 0.15))
    shell_template("BulletVFX3Shoots", TWO_SHOOTS, mesh("Body", "Sphere", "TripleTracer", scale=vec(0.38, 0.38, 0.38)),
                   line("TripleTracer", 0.2, 0.15))
    flames = particles("Flames", "Flames", 70, 0.55, 0.6, 0.4, (1.0, 0.5, 0.15), shape=SPHERE, radius=0.25, space=WORLD,
                       seed=5)
    shell_template("BulletVFXFire", FIRE, mesh("Body", "Sphere", "Fireball", scale=vec(0.7, 0.7, 0.7)), None, [flames],
                   [self_ending(3.0)])
    shell_template("BulletVFXLaser", LASER, mesh("Body", "Sphere", "LaserCore", scale=vec(0.35, 0.35, 0.35)),
                   line("LaserLine", 0.4, 1.0))


# ---- missile ----

def missile_body():
    """The missile model along +y, its tip up: it flies tilted so that its local y leads."""
    fin = lambda n, yaw: mesh(n, "Cube", "MissileFin", vec(0, -0.38, 0), vec(0.55, 0.16, 0.04), vec(0, yaw, 0))
    return obj("Body", children=[
        mesh("Tube", "Cylinder", "MissileBody", scale=vec(0.24, 0.42, 0.24)),
        mesh("Tip", "Cone", "MissileTip", vec(0, 0.58, 0), vec(0.24, 0.32, 0.24)),
        fin("Fin A", 0), fin("Fin B", 90),
        mesh("Exhaust", "Sphere", "Exhaust", vec(0, -0.5, 0), vec(0.18, 0.26, 0.18))])


def smoke_trail(seconds, head):
    fields = {"sharedMaterials": [f"{MAT}/SmokeTrail"], "shadowCastingMode": 0, "time": seconds, "minVertexDistance": 0.15,
              "widthMultiplier": head, "widthCurve": [{"time": 0, "value": 0.2}, {"time": 1, "value": 1.0}]}
    return {"type": "TrailRenderer", "fields": fields}


def missile():
    root = obj("Missile", components=[{"type": "EnemyRocket", "fields": {"trail": "Missile/Trail"}}, kinematic_body()],
               children=[missile_body(), obj("Trail", vec(0, -0.55, 0), components=[smoke_trail(0.9, 0.4)], active=False)])
    write(f"{ENEMY_SHOTS}/Missile", {"type": "Template", "root": root})


def submarine_missile():
    root = obj("SubmarineMissile", components=[{"type": "SubmarineMissile", "fields": {"trail": "SubmarineMissile/Trail"}},
                                               kinematic_body()],
               children=[missile_body(), obj("Trail", vec(0, -0.55, 0), components=[smoke_trail(0.9, 0.4)], active=False)])
    write(f"{ENEMY_SHOTS}/SubmarineMissile", {"type": "Template", "root": root})


# ---- mech ----

def mech_health_bar():
    """Child 2 of the mech: frame, orange fill (child 1), red fill (child 2), each fill a pivot at its left end."""
    w, h = 3.0, 0.36
    fill = lambda n, m, z: obj(n, vec(-w / 2, 0, z), children=[mesh("Bar", "Cube", m, vec(w / 2, 0, 0), vec(w, h, 0.04))])
    return obj("HealthBar", vec(0, 5.4, 0), vec(0, 180, 0), active=False, children=[
        mesh("Frame", "Cube", "MechBarFrame", scale=vec(w + 0.16, h + 0.16, 0.04)),
        fill("HP_O", "MechBarOrange", -0.04), fill("HP_R", "MechBarRed", -0.08)])


def mech():
    """The walking mech: legs, an upper body with the pilot's cockpit, an arm gun on each side and a
    missile launcher on each shoulder, a shield bubble, two jet flames and the ground smoke ring."""
    root = "Mech"
    arm = lambda side, x: obj(f"{side}Arm", vec(x, 0.1, 0.2), children=[
        mesh("Shoulder", "Cube", "MechHull", scale=vec(0.6, 0.6, 0.7)),
        obj("Gun", vec(0, -0.2, 0.4), children=[
            mesh("Barrel", "Cylinder", "MechDark", vec(0, 0, 0.6), vec(0.25, 0.6, 0.25), vec(90, 0, 0)),
            obj("ShootPoint", vec(0, 0, 1.3))])])
    launcher = lambda side, x: obj(f"{side}RocketLauncher", vec(x, 0.85, -0.1), children=[
        mesh("Box", "Cube", "MechDark", scale=vec(0.6, 0.5, 0.9)),
        obj("Tubes", vec(0, 0, 0.5), children=[obj("Tube 1", vec(-0.15, 0.1, 0)), obj("Tube 2", vec(0.15, 0.1, 0)),
                                               obj("Tube 3", vec(-0.15, -0.1, 0)), obj("Tube 4", vec(0.15, -0.1, 0))])])
    flame = lambda n, x: particles(n, "Flames", 60, 0.5, 3.0, 0.35, (1.0, 0.55, 0.15), radius=0.1, angle=10,
                                   rotation=vec(90, 0, 0), seed=41)
    body = obj("Body", vec(0, 3.0, 0), children=[
        mesh("Hull", "Cube", "MechHull", scale=vec(1.5, 1.1, 1.3), components=[{"type": "BoxCollider"}]),
        mesh("Cockpit", "Cube", "MechDark", vec(0, 0.25, 0.66), vec(0.8, 0.4, 0.05)),
        mesh("Pilot", "Sphere", "MechPilot", vec(0, 0.75, 0.1), vec(0.45, 0.45, 0.45)),
        arm("Left", -1.05), arm("Right", 1.05), launcher("Left", -0.55), launcher("Right", 0.55),
        dict(flame("JetFlame L", -0.4), position=vec(-0.4, -0.4, -0.75), active=False),
        dict(flame("JetFlame R", 0.4), position=vec(0.4, -0.4, -0.75), active=False)])
    # Each leg turns at the hip, its shin at the knee: the walk clip swings them.
    leg = lambda side, x: obj(f"Leg_{side}", vec(x, MECH_HIP_HEIGHT, 0), children=[
        mesh("Thigh", "Cube", "MechDark", vec(0, -0.6, 0), vec(0.4, 1.2, 0.45), components=[{"type": "BoxCollider"}]),
        obj("Knee", vec(0, -1.2, 0), children=[
            mesh("Shin", "Cube", "MechHull", vec(0, -0.55, 0.1), vec(0.45, 1.2, 0.5), components=[{"type": "BoxCollider"}]),
            mesh("Foot", "Cube", "MechDark", vec(0, -1.15, 0.25), vec(0.6, 0.15, 0.9))])])
    legs = obj("Legs", children=[mesh("Pelvis", "Cube", "MechDark", vec(0, 2.35, 0), vec(1.2, 0.4, 0.7)), leg("L", -0.5), leg("R", 0.5)])
    smoke = particles("SmokeCircle", "BurstSmoke", 0, 1.4, 3.0, 0.8, (0.55, 0.52, 0.48), shape=SPHERE, radius=0.8, burst=24,
                      loop=False, seed=42)
    smoke["active"] = False
    shield = mesh("Shield", "Sphere", "MechShield", vec(0, 2.6, 0), vec(4.2, 5.4, 4.2))
    shield["active"] = False
    fields = {
        "parts": {"bodyTop": f"{root}/Body", "LeftArm": f"{root}/Body/LeftArm", "RightArm": f"{root}/Body/RightArm",
                  "LeftRocketLauncher": f"{root}/Body/LeftRocketLauncher", "RightRocketLauncher": f"{root}/Body/RightRocketLauncher",
                  "soldier": f"{root}/Body/Pilot", "shield": f"{root}/Shield",
                  "jetPackFire": [f"{root}/Body/JetFlame L", f"{root}/Body/JetFlame R"], "smokeCircle": f"{root}/SmokeCircle",
                  "crashMaterial": "StandIn/Materials/CrashTank"},
        "guns": [{"gun": f"{root}/Body/LeftArm/Gun", "shootPoint": f"{root}/Body/LeftArm/Gun/ShootPoint"},
                 {"gun": f"{root}/Body/RightArm/Gun", "shootPoint": f"{root}/Body/RightArm/Gun/ShootPoint"}],
        "rocketLauncher": [{"gun": f"{root}/Body/LeftRocketLauncher/Tubes", "shootPoint": f"{root}/Body/LeftRocketLauncher/Tubes"},
                           {"gun": f"{root}/Body/RightRocketLauncher/Tubes", "shootPoint": f"{root}/Body/RightRocketLauncher/Tubes"}],
        "legs": [f"{root}/Legs/Pelvis", f"{root}/Legs/Leg_L", f"{root}/Legs/Leg_R"],
        "shieldMatOffset": {"x": 0.2, "y": 0.35}}
    animator = {"type": "Animator", "fields": {"controller": f"{MECH_CLIPS}/MechAnimator"}}
    write("Ground/Enemies/Mech", {"type": "Template", "root": obj(root, components=[animator, {"type": "Mech", "fields": fields}],
                                                                 children=[body, legs, mech_health_bar(), shield, smoke])})


MECH_CLIPS = "Ground/Enemies/MechAnim"
MECH_HIP_HEIGHT = 2.4
MECH_STRIDE_DEGREES = 22.0
MECH_STEP_SECONDS = 0.6  # one step; a stride (both feet) is twice as long


def mech_clips():
    """The mech's animator. Walk swings the legs at the hips, bends the knee of the leg coming forward and
    bobs the upper body; each foot landing in front calls LeftLegOnGround or RightLegOnGround (the step
    sounds). Its speed follows the float MoveSpeed, so at -1 the mech walks backward and the feet land at
    the same moments. Idle holds the standing pose, Jump tucks the legs for the flight and Land bends
    the knees as the mech comes down. The triggers Idle, Walk, Jump and Land move between them from any state."""
    step, a = MECH_STEP_SECONDS, MECH_STRIDE_DEGREES

    def track(path, prop, keys):
        return {"path": path, "property": prop, "curve": [{"time": t, "value": v} for t, v in keys]}

    def pose(seconds, hip_l, hip_r, knee_l, knee_r, body_y):
        """From the standing pose to this one over `seconds` (0: held)."""
        keys = lambda v, rest: [(0, rest if seconds else v), (seconds or 1.0, v)]
        return [track("Legs/Leg_L", "localEulerAngles.x", keys(hip_l, 0)), track("Legs/Leg_R", "localEulerAngles.x", keys(hip_r, 0)),
                track("Legs/Leg_L/Knee", "localEulerAngles.x", keys(knee_l, 0)),
                track("Legs/Leg_R/Knee", "localEulerAngles.x", keys(knee_r, 0)), track("Body", "localPosition.y", keys(body_y, 3.0))]

    def clip(name, tracks, loop=True, events=None):
        fields = {"wrapMode": "Loop" if loop else "ClampForever", "tracks": tracks}
        if events:
            fields["events"] = events
        write(f"{MECH_CLIPS}/{name}", {"type": "AnimationClip", "fields": fields})

    # A negative angle about x carries the foot forward. The left foot lands in front at 0, the right one step
    # later; each knee bends while its leg swings forward.
    swing = lambda first: [(0, first), (step, -first), (2 * step, first)]
    clip("Walk", [track("Legs/Leg_L", "localEulerAngles.x", swing(-a)), track("Legs/Leg_R", "localEulerAngles.x", swing(a)),
                  track("Legs/Leg_L/Knee", "localEulerAngles.x", [(0, 0), (step, 0), (1.5 * step, 40), (2 * step, 0)]),
                  track("Legs/Leg_R/Knee", "localEulerAngles.x", [(0, 0), (0.5 * step, 40), (step, 0), (2 * step, 0)]),
                  track("Body", "localPosition.y", [(0, 2.95), (step / 2, 3.05), (step, 2.95), (1.5 * step, 3.05), (2 * step, 2.95)])],
         events=[{"time": 0.02, "functionName": "LeftLegOnGround"}, {"time": step + 0.02, "functionName": "RightLegOnGround"}])
    clip("Idle", pose(0, 0, 0, 0, 0, 3.0))
    clip("Jump", pose(0.3, -30, -20, 50, 45, 3.1), loop=False)
    clip("Land", [track("Legs/Leg_L", "localEulerAngles.x", [(0, -25), (0.3, 0)]),
                  track("Legs/Leg_R", "localEulerAngles.x", [(0, -25), (0.3, 0)]),
                  track("Legs/Leg_L/Knee", "localEulerAngles.x", [(0, 45), (0.3, 0)]),
                  track("Legs/Leg_R/Knee", "localEulerAngles.x", [(0, 45), (0.3, 0)]),
                  track("Body", "localPosition.y", [(0, 2.7), (0.3, 3.0)])], loop=False)
    names = ["Idle", "Walk", "Jump", "Land"]
    states = [{"name": n, "clip": f"{MECH_CLIPS}/{n}"} for n in names]
    states[1]["speedParameter"] = "MoveSpeed"
    transitions = [{"from": "Any State", "to": n, "conditions": [{"mode": "If", "parameter": n}], "duration": 0.15}
                   for n in names]
    write(f"{MECH_CLIPS}/MechAnimator", {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "MoveSpeed", "type": "Float", "defaultFloat": 1.0}] + [{"name": n, "type": "Trigger"} for n in names],
        "states": states, "transitions": transitions, "defaultState": "Idle"}})


# ---- soldier bullets ----

def rifle_bullet():
    name = "BulletVFXStandart"
    bullet = obj("Bullet", components=[
        {"type": "SoldierBullet", "fields": {"startPoint": f"{name}/Laser/StartPoint"}}, kinematic_body()],
        children=[mesh("Body", "Capsule", "RifleTracer", rotation=vec(90, 0, 0), scale=vec(0.12, 0.22, 0.12))])
    root = obj(name, children=[streak_node(name, "Bullet", line("RifleTracer", 0.13, 0.1), bullet)])
    write(f"{SOLDIER_SHOTS}/{name}", {"type": "Template", "root": root})


def rpg_rocket():
    """The rocket flies along its soldier's facing and never turns: its model lies along +z."""
    body = obj("Body", children=[
        mesh("Tube", "Cylinder", "RpgBody", rotation=vec(90, 0, 0), scale=vec(0.16, 0.3, 0.16)),
        mesh("Head", "Cone", "RpgHead", vec(0, 0, 0.42), vec(0.26, 0.26, 0.26), vec(90, 0, 0)),
        mesh("Exhaust", "Sphere", "Exhaust", vec(0, 0, -0.36), vec(0.14, 0.14, 0.22))])
    rocket = obj("Rocket", components=[{"type": "SoldierBullet", "fields": {"speed": RPG_SPEED}}, kinematic_body()],
                 children=[body, obj("Trail", vec(0, 0, -0.4), components=[smoke_trail(0.6, 0.3)])])
    write(f"{SOLDIER_SHOTS}/BulletVFXRocket", {"type": "Template", "root": obj("BulletVFXRocket", children=[rocket])})


# ---- landing effects ----

def effects():
    # Callers turn the flash every way (along the shot, or by the shot's vector read as angles), so it
    # bursts evenly all round.
    write("Vfx/TankShoot", {"type": "Template", "root": obj("TankShoot", children=[
        particles("Flash", "Flash", 0, 0.7, 4.0, 0.18, (1.0, 0.85, 0.45), shape=SPHERE, radius=0.1, burst=14, loop=False,
                  seed=3),
        particles("Sparks", "Flash", 0, 0.18, 9.0, 0.3, (1.0, 0.95, 0.6), shape=SPHERE, radius=0.05, burst=18, loop=False,
                  seed=4)])})
    write("Vfx/Boom_effect_hit", {"type": "Template", "root": obj("Boom_effect_hit", children=[
        particles("Fire", "BurstFire", 0, 1.3, 5.0, 0.5, (1.0, 0.55, 0.15), shape=SPHERE, radius=0.3, burst=34, loop=False,
                  seed=21),
        particles("Smoke", "BurstSmoke", 0, 1.1, 2.2, 1.2, (0.42, 0.4, 0.37), shape=CONE, radius=0.5, angle=40, burst=12,
                  loop=False, seed=22, rotation=vec(-90, 0, 0)),
        particles("Sparks", "Flash", 0, 0.2, 12.0, 0.35, (1.0, 0.9, 0.5), shape=SPHERE, radius=0.1, burst=24, loop=False,
                  seed=23)])})


    # An enemy's death blast: bigger and longer than a shell's burst, readable from across the level.
    write("Vfx/Boom_effect_air", {"type": "Template", "root": obj("Boom_effect_air", children=[
        particles("Fire", "BurstFire", 0, 2.4, 7.0, 0.8, (1.0, 0.5, 0.12), shape=SPHERE, radius=0.6, burst=48, loop=False,
                  seed=31),
        particles("Smoke", "BurstSmoke", 0, 2.2, 2.8, 2.5, (0.35, 0.33, 0.3), shape=CONE, radius=1.0, angle=45, burst=20,
                  loop=False, seed=32, rotation=vec(-90, 0, 0)),
        particles("Sparks", "Flash", 0, 0.25, 14.0, 0.5, (1.0, 0.9, 0.5), shape=SPHERE, radius=0.2, burst=30, loop=False,
                  seed=33)])})
    # The robot's armour plates bursting off: a spray of sparks and grey chips.
    write("Vfx/Robot_armor_explo", {"type": "Template", "root": obj("Robot_armor_explo", children=[
        particles("Sparks", "Flash", 0, 0.22, 10.0, 0.4, (1.0, 0.9, 0.55), shape=SPHERE, radius=0.15, burst=26, loop=False,
                  seed=41),
        particles("Chips", "BurstSmoke", 0, 0.35, 6.0, 0.7, (0.55, 0.57, 0.6), shape=SPHERE, radius=0.2, burst=14, loop=False,
                  seed=42)])})
    # The robot's core giving way as its skeleton bursts apart: a white-hot flash inside the fire.
    write("Vfx/Build_exp", {"type": "Template", "root": obj("Build_exp", children=[
        particles("Core", "Flash", 0, 3.0, 3.0, 0.45, (1.0, 0.95, 0.8), shape=SPHERE, radius=0.4, burst=24, loop=False,
                  seed=43),
        particles("Fire", "BurstFire", 0, 2.0, 9.0, 0.7, (1.0, 0.5, 0.12), shape=SPHERE, radius=0.6, burst=40, loop=False,
                  seed=44)])})
    # The muzzle flash of small guns (a mech's arm guns): a short spray along the barrel.
    write("Vfx/HelicopterShoot", {"type": "Template", "root": obj("HelicopterShoot", children=[
        particles("Flash", "Flash", 0, 0.35, 5.0, 0.1, (1.0, 0.85, 0.45), shape=CONE, radius=0.05, angle=15, burst=8,
                  loop=False, seed=5)])})


# ---- off-screen arrow ----

def rect(position=(0, 0), size=(0, 0)):
    half = {"x": 0.5, "y": 0.5}
    return {"type": "RectTransform", "fields": {"anchorMin": half, "anchorMax": half, "pivot": half,
                                                "sizeDelta": {"x": size[0], "y": size[1]},
                                                "anchoredPosition": {"x": position[0], "y": position[1]}}}


def image(rgb, alpha=1.0):
    return {"type": "Image", "fields": {"color": rgba(rgb, alpha), "raycastTarget": False}}


def arrow():
    """The HUD arrow of an off-screen enemy: a root at the screen centre that the enemy turns toward
    itself (about the screen's forward axis) and fades in as it leaves the middle of the screen, with
    the pointer standing out toward the screen edge along its x axis."""
    # Canvas units are those of the 1080 x 1920 reference screen: the pointer stands near the side edges.
    # The UI kit's red chevron with its glow, pointing outward (tools/artgen).
    pointer = obj("Pointer", components=[rect((400, 0), (150, 100)), {"type": "Image", "fields": {
        "sprite": "UI/Kit/Frames/Hit_Arrow", "preserveAspect": True, "raycastTarget": False}}])
    root = obj("Arrow", components=[rect(), {"type": "CanvasGroup", "fields": {"alpha": 0.0}}], children=[pointer])
    write("UI/Arrow", {"type": "Template", "root": root})


def boss_marker():
    """The red square with a skull that floats over a boss tank; RedSqr keeps its face to the hero."""
    def plate(name, mat, x, y, w, h, depth):
        return mesh(name, "Cube", mat, vec(x, y, depth), vec(w, h, 0.04))
    face = [plate("Square", "BossMarker", 0, 0, 1.0, 1.0, 0.0),
            plate("Skull", "BossSkull", 0, 0.08, 0.56, 0.48, -0.04),
            plate("Jaw", "BossSkull", 0, -0.24, 0.34, 0.18, -0.04),
            plate("Left eye", "BossSkullDark", -0.13, 0.1, 0.14, 0.14, -0.08),
            plate("Right eye", "BossSkullDark", 0.13, 0.1, 0.14, 0.14, -0.08),
            plate("Nose", "BossSkullDark", 0, -0.06, 0.06, 0.08, -0.08)]
    write("UI/RedSqr", {"type": "Template", "root": obj("RedSqr", components=[{"type": "RedSqr", "fields": {}}], children=[
        obj("Marker", vec(0, 3.4, 0), children=face)])})


def barrel_burst():
    """The small burst an explosive barrel leaves where it stood."""
    write("Vfx/Boom_effect_small", {"type": "Template", "root": obj("Boom_effect_small", children=[
        particles("Fire", "BurstFire", 0, 1.6, 6.0, 0.55, (1.0, 0.55, 0.15), shape=SPHERE, radius=0.4, burst=40, loop=False,
                  seed=31),
        particles("Smoke", "BurstSmoke", 0, 1.6, 2.5, 1.6, (0.3, 0.28, 0.26), shape=CONE, radius=0.6, angle=35, burst=16,
                  loop=False, seed=32, rotation=vec(-90, 0, 0))])})


# ---- panes ----

PANE_DEPTH = 0.05


def pane(name, mat, size, grid):
    """A pane (its whole glass, with a box for shots to meet) over the inactive holder of its pieces.
    The holder undoes the pane's scale, so the pieces are sized in units and come loose unskewed."""
    w, h = size
    cols, rows = grid
    pw, ph = w / cols, h / rows
    pieces = []
    for r in range(rows):
        for c in range(cols):
            x = -w / 2 + pw * (c + 0.5)
            y = -h / 2 + ph * (r + 0.5)
            # Shards, not tiles: each piece a little smaller and turned a little.
            tilt = ((r * cols + c) * 37 % 21) - 10
            pieces.append(mesh(f"Piece {r * cols + c + 1}", "Cube", mat, vec(x, y, 0), vec(pw * 0.9, ph * 0.9, 0.03), vec(0, 0, tilt),
                               [{"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"mass": 0.4}}]))
    holder = obj("Pieces", scale=vec(1 / w, 1 / h, 1 / PANE_DEPTH), active=False, children=pieces)
    root = mesh(name, "Cube", mat, scale=vec(w, h, PANE_DEPTH), components=[{"type": "BoxCollider"}])
    root["children"] = [holder]
    write(f"Ground/Scenery/{name}", {"type": "Template", "root": root})


def panes():
    for name, mat, size, grid in [("Window", "Glass", (1.6, 1.2), (4, 3)), ("Door", "DoorGlass", (1.1, 2.1), (3, 5))]:
        pane(name, mat, size, grid)


# ---- soldiers and jeeps ----

SOLDIERS = "Ground/Soldiers"
BONE_MASS = 4.0


def bone(name, position, mesh_entry, collider, children=None, joint_to=None, kinematic=True):
    """A ragdoll bone: a rigid body with its collider, drawn by a scaled child mesh, jointed to its parent bone."""
    components = [collider, {"type": "Rigidbody", "fields": {"mass": BONE_MASS, "isKinematic": kinematic}}]
    if joint_to:
        components.append({"type": "CharacterJoint", "fields": {"connectedBody": joint_to}})
    return obj(name, position, components=components, children=[mesh_entry] + (children or []))


def box_collider(size):
    return {"type": "BoxCollider", "fields": {"size": vec(*size)}}


def figure_rig(root, kinematic=True):
    """The soldier's bones: child 0 of the figure is the rig, whose child 0 (the hips) is the root bone.
    A rider, its ragdoll and a soldier share these names, so a ragdoll takes its rider's pose; every name
    is unique in the figure, as the ragdoll finds each node of the rider by its name."""
    hips = f"{root}/Rig/Hips"
    chest = f"{hips}/Chest"
    k = kinematic
    arm = lambda side, x: bone(f"Arm {side}", vec(x, 0.12, 0), mesh(f"Sleeve {side}", "Cube", "SoldierUniform", vec(0, -0.22, 0), vec(0.15, 0.5, 0.15)),
                               box_collider((0.15, 0.5, 0.15)), joint_to=chest, kinematic=k)
    leg = lambda side, x: bone(f"Leg {side}", vec(x, -0.12, 0), mesh(f"Trouser {side}", "Cube", "SoldierUniformDark", vec(0, -0.38, 0),
                                                                     vec(0.19, 0.76, 0.2)),
                               box_collider((0.19, 0.76, 0.2)), joint_to=hips, kinematic=k)
    head = bone("Head", vec(0, 0.55, 0), mesh("Face", "Sphere", "SoldierSkin", scale=vec(0.3, 0.32, 0.3)),
                {"type": "SphereCollider", "fields": {"radius": 0.16}}, children=[
                    mesh("Helmet", "Sphere", "SoldierHelmet", vec(0, 0.07, 0), vec(0.36, 0.22, 0.36))], joint_to=chest, kinematic=k)
    chest_bone = bone("Chest", vec(0, 0.3, 0), mesh("Jacket", "Cube", "SoldierUniform", vec(0, 0.15, 0), vec(0.5, 0.5, 0.3)),
                      box_collider((0.5, 0.5, 0.3)), children=[head, arm("L", -0.33), arm("R", 0.33)], joint_to=hips, kinematic=k)
    hips_bone = bone("Hips", vec(0, 0.9, 0), mesh("Belt", "Cube", "SoldierUniformDark", scale=vec(0.44, 0.26, 0.28)),
                     box_collider((0.44, 0.26, 0.28)), children=[chest_bone, leg("L", -0.12), leg("R", 0.12)], kinematic=k)
    return obj("Rig", children=[hips_bone])


def soldier_clips():
    """The soldier's animator: Idle, Move and Run sway the chest; Aim raises it; Shoot kicks it back and, at its
    firing frame, calls AnimFireTrigger."""
    def clip(name, keys, loop=True, events=None):
        fields = {"wrapMode": "Loop" if loop else "ClampForever",
                  "tracks": [{"path": "Rig/Hips/Chest", "property": "localPosition.z",
                              "curve": [{"time": t, "value": v} for t, v in keys]}]}
        if events:
            fields["events"] = events
        write(f"{SOLDIERS}/{name}", {"type": "AnimationClip", "fields": fields})
    clip("Idle", [(0, 0.0), (1.0, 0.02), (2.0, 0.0)])
    clip("Move", [(0, 0.0), (0.3, 0.04), (0.6, 0.0)])
    clip("Run", [(0, 0.02), (0.2, 0.08), (0.4, 0.02)])
    clip("Aim", [(0, 0.0), (0.2, 0.05)], loop=False)
    clip("Shoot", [(0, 0.05), (0.06, -0.03), (0.2, 0.05)], loop=False,
         events=[{"time": 0.06, "functionName": "AnimFireTrigger"}])
    names = ["Aim", "Shoot", "Run", "Idle", "Move"]
    states = [{"name": n, "clip": f"{SOLDIERS}/{n}"} for n in names]
    transitions = [{"from": s, "to": n, "conditions": [{"mode": "If", "parameter": n}]}
                   for n in names for s in names if s != n]
    transitions.append({"from": "Shoot", "to": "Aim", "hasExitTime": True, "exitTime": 1.0})
    write(f"{SOLDIERS}/SoldierAnimator", {"type": "AnimatorController", "fields": {
        "parameters": [{"name": n, "type": "Trigger"} for n in names],
        "states": states, "transitions": transitions, "defaultState": "Idle"}})


def soldier_template(name, soldier_type, rocket=False):
    write(f"{SOLDIERS}/{name}", {"type": "Template", "root": soldier_entry(name, soldier_type, rocket)})


def soldier_entry(root, soldier_type, rocket=False, extra=None, position=None, yaw=None):
    """A soldier on foot whose object path in its scene is `root`; `extra` adds Soldier fields."""
    name = root.rsplit("/", 1)[-1]
    gun = mesh("Launcher", "Cylinder", "SoldierHelmet", vec(0, 0, 0), vec(0.16, 0.5, 0.16), vec(90, 0, 0)) if rocket else \
        mesh("Rifle", "Cube", "Rifle", vec(0, 0, 0), vec(0.08, 0.12, 0.8))
    weapon = obj("weapon", vec(0.22, 1.35, 0.3) if not rocket else vec(0.22, 1.55, 0.0), components=[
        box_collider((0.16, 0.16, 0.8)), {"type": "Rigidbody", "fields": {"mass": 2.0, "isKinematic": True}}], children=[gun])
    fields = {"soldierType": soldier_type, "firePoint": f"{root}/firePoint", "lookPoint": f"{root}/lookPoint",
              "weapon": f"{root}/weapon"}
    fields.update(extra or {})
    entry = obj(name, position, vec(0, yaw, 0) if yaw is not None else None, components=[
        {"type": "CapsuleCollider", "fields": {"center": vec(0, 0.95, 0), "radius": 0.35, "height": 1.9}},
        {"type": "Animator", "fields": {"controller": f"{SOLDIERS}/SoldierAnimator", "headBone": "Rig/Hips/Chest/Head",
                                         "bodyBone": "Rig/Hips/Chest"}},
        {"type": "Soldier", "fields": fields}],
        children=[figure_rig(root), weapon, obj("firePoint", vec(0.22, 1.4 if not rocket else 1.55, 0.8)),
                  obj("lookPoint", vec(0, 1.6, 0), children=[obj("Look Target", vec(0, 0, 3))])])
    return entry


def ragdoll():
    """What a jeep's rider becomes at its death: the soldier's bones, loose."""
    root = "Enemy unit ragdoll"
    write("prebaf/RagDoll/Enemy unit ragdoll", {"type": "Template", "root": obj(root, children=[figure_rig(root, kinematic=False)])})


def wheel(name, position):
    return mesh(name, "Cylinder", "Tyre", position, vec(0.7, 0.18, 0.7), vec(0, 0, 90))


def jeep_body(with_shadow=True):
    parts = [mesh("body", "Cube", "JeepBody", vec(0, 0.75, 0), vec(1.8, 0.6, 3.4), components=[box_collider((1, 1, 1))]),
             mesh("saddle", "Cube", "JeepDark", vec(0, 1.1, -0.7), vec(1.6, 0.2, 1.4), components=[box_collider((1, 1, 1))]),
             mesh("Hood", "Cube", "JeepBody", vec(0, 1.1, 1.0), vec(1.7, 0.2, 1.2)),
             mesh("Windscreen", "Cube", "JeepDark", vec(0, 1.45, 0.35), vec(1.6, 0.55, 0.06)),
             mesh("Gun Mount", "Cylinder", "Rifle", vec(0, 1.5, -0.9), vec(0.12, 0.3, 0.12)),
             wheel("Wheel FL", vec(-0.95, 0.35, 1.1)), wheel("Wheel FR", vec(0.95, 0.35, 1.1)),
             wheel("Wheel RL", vec(-0.95, 0.35, -1.1)), wheel("Wheel RR", vec(0.95, 0.35, -1.1))]
    return parts


def jeep_health_bar():
    width, height = 2.4, 0.3

    def fill(name, mat, z):
        return obj(name, vec(-width / 2, 0, z), children=[mesh("Bar", "Cube", mat, vec(width / 2, 0, 0), vec(width, height, 0.04))])
    return obj("Health bar", vec(0, 2.9, 0), rotation=vec(0, 180, 0), active=False, children=[
        mesh("Frame", "Cube", "Rifle", scale=vec(width + 0.14, height + 0.14, 0.04)),
        fill("HP_O", "Flash", -0.04), fill("HP_R", "MissileTip", -0.08)])


def jeep():
    write(f"{SOLDIERS}/Jeep", {"type": "Template", "root": jeep_entry("Jeep")})
    write(f"{SOLDIERS}/Jeep wreck", {"type": "Template", "root": wreck_entry("Jeep wreck")})


def wreck_entry(root, position=None, yaw=None):
    return obj(root.rsplit("/", 1)[-1], position, vec(0, yaw, 0) if yaw is not None else None, components=[
        box_collider((1.8, 1.4, 3.4)), {"type": "DestroyJeep", "fields": {"crashTankMaterial": f"{MAT}/JeepBurnt"}}],
        children=jeep_body())


def jeep_entry(root, extra=None, position=None, yaw=None):
    """The enemy jeep at scene path `root`: body meshes (0), the gunner standing behind (1), the driver (2),
    a spare (3) and the health bar (4)."""
    body = obj("Body", children=jeep_body())
    gunner = soldier_entry_for_jeep(f"{root}/Gunner")
    driver = obj("Driver", vec(-0.4, 0.35, 0.2), children=[figure_rig(f"{root}/Driver")])
    fields = {"soldier": f"{root}/Gunner", "soldierSitting": f"{root}/Driver", "leftwheel": f"{root}/Body/Wheel FL",
              "rightwheel": f"{root}/Body/Wheel FR", "crashJeepMaterial": f"{MAT}/JeepBurnt", "health": 300}
    fields.update(extra or {})
    return obj(root.rsplit("/", 1)[-1], position, vec(0, yaw, 0) if yaw is not None else None,
               components=[{"type": "Jeep", "fields": fields}], children=[body, gunner, driver, obj("Spare"), jeep_health_bar()])


def soldier_entry_for_jeep(path):
    name = path.rsplit("/", 1)[1]
    return obj(name, vec(0, 1.2, -0.9), components=[
        {"type": "Animator", "fields": {"controller": f"{SOLDIERS}/SoldierAnimator"}},
        {"type": "Soldier", "fields": {"soldierType": 0, "firePoint": f"{path}/firePoint", "lookPoint": f"{path}/lookPoint",
                                       "weapon": f"{path}/weapon"}}],
        children=[figure_rig(path), obj("weapon", vec(0.22, 1.35, 0.3), children=[mesh("Rifle", "Cube", "Rifle", scale=vec(0.08, 0.12, 0.8))]),
                  obj("firePoint", vec(0.22, 1.4, 0.8)), obj("lookPoint", vec(0, 1.6, 0), children=[obj("Look Target", vec(0, 0, 3))])])


def soldiers():
    soldier_clips()
    soldier_template("Soldier Rifle", 0)
    soldier_template("Soldier RPG", 1, rocket=True)
    ragdoll()
    jeep()


def main():
    materials()
    shells()
    missile()
    submarine_missile()
    mech()
    mech_clips()
    rifle_bullet()
    rpg_rocket()
    effects()
    barrel_burst()
    arrow()
    boss_marker()
    panes()
    static_guns.write_all(mesh, material, particles)
    robot.write_all(mesh, material, particles)
    soldiers()


if __name__ == "__main__":
    main()
