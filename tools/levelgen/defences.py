"""Static defences of the tank levels: pop-up gun turrets, anti-aircraft guns, mines, bunkers; and the
dust emitter of the base and the base assault.

make_levels.py places a level's defences under its root "Defences". The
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


def turret(entry):
    """A pop-up turret of the level table; its alarm delay is how long it waits before it rises."""
    x, z = entry["at"]
    overrides = None
    if "alarmDelay" in entry:
        overrides = [{"path": "", "components": [{"type": "Turret", "fields": {"timeOutAfterAlarm": entry["alarmDelay"]}}]}]
    return placed("Ground/Turret", entry["name"], x, z, entry["yaw"], overrides)


def zenitka(entry):
    x, z = entry["at"]
    return placed("Ground/Zenitka", entry["name"], x, z, entry["yaw"])


def bunker(entry):
    x, z = entry["at"]
    return placed("Ground/Bunker", entry["name"], x, z, entry["yaw"])


def mine_of(entry):
    x, z = entry["at"]
    return mine(entry["name"], x, z)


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
