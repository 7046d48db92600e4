"""The tank mode's part of a tank level: the aiming camera's rig with its cover and aim
positions and ease curves, the cover the hero's tank hides behind, the hero tank's hit box that
enemy shells strike, and the ground's collider. The fight HUD the aiming camera drives is the level
canvas (level_canvas.py).

make_levels.py calls furnish() on the level's root once it has built it.
"""

import make_levels as base

ROOT = "Level"

# The rig stands where the camera aims from: behind and above the peeked tank's turret. The camera
# slides 6 units back along the operator's axis into cover.
RIG_POSITION = base.vec(0, 3.3, -8.6)
OPERATOR_PITCH = 6.0  # degrees down at the level's start
COVER_Z = -6.0
FOV_IN = 28.0         # degrees: the scope's view
SLIDE = f"{ROOT}/Camera Rig/Operator/Camera Slide"
MAIN_CAMERA = f"{SLIDE}/Camera Shake/House Shake/Main Camera"


def key(time, value):
    return {"time": time, "value": value, "inTangent": 0.0, "outTangent": 0.0}


def camera_rig():
    """Rig (the aiming camera) > Operator (turned by the drag) > Camera Slide (cover z -6, aim z 0) >
    the two shake nodes > Main Camera (zoomed). The shake nodes swing about their parent's origin."""
    main_camera = base.camera("Main Camera", base.vec(), 0)
    house = base.node("House Shake", children=[main_camera], components=[{"type": "CamShake"}])
    shake = base.node("Camera Shake", children=[house], components=[{"type": "CamShake"}])
    slide = base.node("Camera Slide", base.vec(0, 0, COVER_Z), [shake])
    operator = base.node("Operator", children=[slide])
    operator["rotation"] = base.vec(OPERATOR_PITCH, 0, 0)
    # Both kicks go out and come back: the curves start and end at 0.
    controller = {"type": "CameraController", "fields": {
        "mainCamera": MAIN_CAMERA, "cameraTransform": SLIDE, "fovIn": FOV_IN,
        "animCurveFov": [key(0, 0), key(0.3, 1), key(1, 0)],
        "animCurveShoot": [key(0, 0), key(0.25, 1), key(1, 0)]}}
    return base.node("Camera Rig", RIG_POSITION, [operator], [controller])


def cover():
    """A sandbag berm in front of the hero's tank: it hides the hull in cover; the peeked tank's
    gun clears it, and the camera's aim passes above it."""
    bags = [base.box(f"Bag {i + 1}", "Sandbag", base.vec(x, 0.45, 0), base.vec(1.35, 0.9, 0.8))
            for i, x in enumerate([-2.1, -0.7, 0.7, 2.1])]
    top = [base.box(f"Top {i + 1}", "SandbagDark", base.vec(x, 1.05, 0.05), base.vec(1.3, 0.3, 0.6))
           for i, x in enumerate([-1.4, 0.0, 1.4])]
    return base.node("Cover", base.vec(0, 0, -3.2), bags + top)


def collider(size=None):
    fields = {"size": size} if size else {}
    return {"type": "BoxCollider", "fields": fields}


def hero_hit_box():
    """What enemy shells meant to hit strike, and what an enemy's line of fire must meet before it
    fires at the tank out of cover: the peeked tank's body, tagged "Hero tank". It stays below the
    line of the hero's own shots, which leave above and behind the tank."""
    return {"name": "Hit Box", "tag": "Hero tank", "position": base.vec(0, 0.7, 0),
            "components": [collider(base.vec(2.6, 1.4, 3.2))]}


def furnish(level):
    """Turns a level root into the tank mode's level (see the module's docstring)."""
    base.material("Sandbag", (0.62, 0.55, 0.38))
    base.material("SandbagDark", (0.5, 0.44, 0.3))
    children = level["children"]
    children[0:0] = [camera_rig(), cover()]
    for entry in children:
        if entry.get("name") == "Hero":
            entry.setdefault("children", []).append(hero_hit_box())
        elif entry.get("name") == "Ground":
            # A plane's collider: a flat box the plane's size (10 units at scale 1) and barely thick.
            entry["components"].append(collider(base.vec(10, 0.02, 10)))
    return level
