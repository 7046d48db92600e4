"""Static defences of the tank campaign levels 6 and 7: pop-up gun turrets, anti-aircraft guns,
mines, a bunker; and the dust emitter of the base and the base assault.

make_levels.py adds scene_objects(level) to a level's scene under the root "Defences". The
models are the templates tools/groundgen/make_ground.py writes (Ground/Turret, Ground/Zenitka,
Ground/SenseBomb, Ground/Bunker); turrets and guns join the enemies the level is won against.
"""

import make_levels as base

ROOT = "Defences"
HERO = "Level/Hero"  # the tank whose approach sets the mines off


def placed(template, name, x, z, yaw=0.0, overrides=None):
    entry = {"template": template, "name": name, "position": base.vec(x, 0, z), "rotation": base.vec(0, yaw, 0)}
    if overrides:
        entry["overrides"] = overrides
    return entry


def mine(name, x, z):
    entry = placed("Ground/SenseBomb", name, x, z)
    entry["overrides"] = [{"path": "", "components": [{"type": "SenseBomb", "fields": {"tankToCheck": HERO}}]}]
    return entry


def layout(level):
    if level == 6:
        return [placed("Ground/Turret", "Turret West", -9, 21),
                placed("Ground/Turret", "Turret East", 9, 23),
                placed("Ground/Zenitka", "Zenitka", -3, 29, 180),
                mine("Mine 1", -3, 8), mine("Mine 2", 3, 7)]
    if level == 7:
        return [placed("Ground/Zenitka", "Zenitka West", -10, 26, 180),
                placed("Ground/Zenitka", "Zenitka East", 10, 28, 180),
                placed("Ground/Turret", "Turret", 0, 24),
                placed("Ground/Bunker", "Bunker", -4, 20, 0),
                mine("Mine 1", -6, 9), mine("Mine 2", 0, 8), mine("Mine 3", 6, 9)]
    return []


def scene_objects(level):
    """The level's "Defences" root, or nothing for a level without static defences."""
    objects = layout(level)
    return [{"name": ROOT, "children": objects}] if objects else []


def dust_emitter():
    """The base's and the fight's dust: puffs emitted one at a time where the gates and flags ask,
    in world space so they stay where they rose."""
    return {"name": "Dust", "components": [
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 1.0, "loop": False, "playOnAwake": False, "startLifetime": 1.6, "startSpeed": 0.6,
                     "startSize": 1.4, "startColor": base.colour((0.78, 0.7, 0.55), 0.7), "simulationSpace": 1,
                     "gravityModifier": -0.05, "maxParticles": 200},
            "emission": {"enabled": False, "rateOverTime": 0},
            "useAutoRandomSeed": False, "randomSeed": 7}},
        {"type": "ParticleSystemRenderer", "fields": {"sharedMaterials": ["StandIn/Materials/Dust"]}},
        {"type": "DustParticle", "fields": {}}]}


def materials():
    base.material("Dust", (0.78, 0.7, 0.55), "Particles/Alpha Blended")
