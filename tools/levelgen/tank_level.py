"""The tank mode's part of the stand-in level: the aiming camera's rig with its cover and aim
positions and ease curves, the cover the hero's tank hides behind, colliders on the enemies so
shots can hit them (the turret's is "Tank tower", where a hit counts twice), the ground's collider,
and the fight HUD the aiming camera drives: hint, crosshair, scope layer with its exit button,
reload bar and bullets strip.

make_levels.py calls furnish() on the level's root once it has built it.
"""

import make_levels as base

ROOT = "Level"
UI = f"{ROOT}/UI"
HUD = f"{UI}/HUD"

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


def arm_enemy(enemy):
    """Shots hit the hull and the tower; the tower is the enemy tank's "Tank tower"."""
    for part in enemy["children"]:
        if part["name"] == "Hull":
            part["components"].append(collider())
        elif part["name"] == "Turret":
            part["name"] = "Tank tower"
            part["components"].append(collider())


def ui_rect(anchor_min, anchor_max, pivot, size, position):
    return base.rect({"x": anchor_min[0], "y": anchor_min[1]}, {"x": anchor_max[0], "y": anchor_max[1]},
                     {"x": pivot[0], "y": pivot[1]}, {"x": size[0], "y": size[1]}, {"x": position[0], "y": position[1]})


def panel(name, rgb, alpha, rect, children=None, active=True, extra=None):
    entry = {"name": name, "components": [rect, {"type": "Image", "fields": {
        "color": base.colour(rgb, alpha), "raycastTarget": False}}] + (extra or [])}
    if children:
        entry["children"] = children
    if not active:
        entry["active"] = False
    return entry


def label(name, text, size, rect, rgb=(1, 1, 1)):
    return {"name": name, "components": [rect, {"type": "Text", "fields": {
        "text": text, "font": base.FONT, "fontSize": size, "alignment": 4, "color": base.colour(rgb), "raycastTarget": False}}]}


CENTRE = (0.5, 0.5)
WINDOW = 960  # canvas units: the scope's square window


def crosshair(name, rgb, alpha, length, width, active=True, gap=0):
    """A plus of two thin bars at the screen's centre."""
    bars = [panel("H", rgb, alpha, ui_rect(CENTRE, CENTRE, CENTRE, (length, width), (0, 0))),
            panel("V", rgb, alpha, ui_rect(CENTRE, CENTRE, CENTRE, (width, length), (0, 0)))]
    if gap:
        bars.append(panel("Dot", rgb, alpha, ui_rect(CENTRE, CENTRE, CENTRE, (gap, gap), (0, 0))))
    entry = {"name": name, "components": [ui_rect(CENTRE, CENTRE, CENTRE, (length, length), (0, 0))], "children": bars}
    if not active:
        entry["active"] = False
    return entry


def scope_layer():
    """The scope view: dark bands around a square window, a fine reticle with range ticks, and the
    exit button that takes the tank back into cover. Faded in and out through its canvas group."""
    dark, alpha = (0.03, 0.04, 0.03), 0.9
    half = WINDOW / 2
    bands = [panel("Top", dark, alpha, ui_rect((0, 0.5), (1, 1), (0.5, 0), (0, 0), (0, half))),
             panel("Bottom", dark, alpha, ui_rect((0, 0), (1, 0.5), (0.5, 1), (0, 0), (0, -half))),
             panel("Left", dark, alpha, ui_rect((0, 0.5), (0.5, 0.5), (1, 0.5), (0, WINDOW), (-half, 0))),
             panel("Right", dark, alpha, ui_rect((0.5, 0.5), (1, 0.5), (0, 0.5), (0, WINDOW), (half, 0)))]
    rim = (0.15, 0.16, 0.14)
    frame = [panel("Rim top", rim, 1, ui_rect(CENTRE, CENTRE, CENTRE, (WINDOW + 24, 12), (0, half + 6))),
             panel("Rim bottom", rim, 1, ui_rect(CENTRE, CENTRE, CENTRE, (WINDOW + 24, 12), (0, -half - 6))),
             panel("Rim left", rim, 1, ui_rect(CENTRE, CENTRE, CENTRE, (12, WINDOW), (-half - 6, 0))),
             panel("Rim right", rim, 1, ui_rect(CENTRE, CENTRE, CENTRE, (12, WINDOW), (half + 6, 0)))]
    ticks = [panel(f"Tick {i + 1}", (0.05, 0.05, 0.05), 0.85, ui_rect(CENTRE, CENTRE, CENTRE, (36, 4), (0, -y)))
             for i, y in enumerate([60, 120, 180, 240])]
    reticle = crosshair("Reticle", (0.05, 0.05, 0.05), 0.85, WINDOW, 4, gap=14)
    reticle["children"].extend(ticks)
    exit_button = {"name": "Exit", "components": [
        ui_rect((0, 0), (0, 0), (0, 0), (300, 140), (60, 220)),
        {"type": "Image", "fields": {"color": base.colour((0.55, 0.16, 0.12), 0.95)}},
        {"type": "Button", "fields": {"persistentCalls": [{"target": UI, "operation": "ExitButtonSkope"}]}}],
        "children": [label("Text", "COVER", 54, ui_rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0)))]}
    return {"name": "Scope", "active": False,
            "components": [ui_rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0)),
                           {"type": "CanvasGroup", "fields": {"alpha": 0.0}}],
            "children": bands + frame + [reticle, exit_button]}


def hint_layer():
    """Over the sky, above the enemies, where the tank in cover hides nothing of it."""
    return panel("Hint", (0.05, 0.05, 0.05), 0.45, ui_rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-120, 150), (0, 330)),
                 [label("Text", "Press to peek out, drag to aim, release to fire", 44,
                        ui_rect((0, 0), (1, 1), CENTRE, (-60, 0), (0, 0)), (1.0, 0.95, 0.7))])


def reload_bar():
    """Child 1 is the fill the HUD runs from empty to full over the reload time."""
    fill = {"name": "Fill", "components": [
        ui_rect((0, 0), (1, 1), CENTRE, (-16, -16), (0, 0)),
        {"type": "Image", "fields": {"color": base.colour((0.95, 0.75, 0.2)), "raycastTarget": False,
                                      "type": 2, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.0}}]}
    return panel("Reload Bar", (0.08, 0.08, 0.08), 0.85, ui_rect((0.5, 0), (0.5, 0), (0.5, 0), (640, 64), (0, 560)),
                 [label("Label", "RELOADING", 40, ui_rect((0, 1), (1, 1), (0.5, 0), (0, 60), (0, 6))), fill],
                 active=False)


def bullets_strip():
    """One 60-unit cell per bullet left, drawn from the right edge leftwards."""
    strip = panel("Bullets", (0.95, 0.78, 0.25), 1, ui_rect((1, 0), (1, 0), (1, 0), (300, 56), (-20, 10)))
    return panel("Magazine", (0.08, 0.08, 0.08), 0.7, ui_rect((1, 0), (1, 0), (1, 0), (400, 76), (-50, 50)), [
        label("Label", "AMMO", 34, ui_rect((0, 1), (1, 1), (0.5, 0), (0, 50), (0, 4))), strip])


def furnish(level):
    """Turns the stand-in level into the tank mode's level (see the module's docstring)."""
    base.material("Sandbag", (0.62, 0.55, 0.38))
    base.material("SandbagDark", (0.5, 0.44, 0.3))
    children = level["root"]["children"]
    children[0:0] = [camera_rig(), cover()]
    for entry in children:
        if entry["name"] == "Enemies":
            for enemy in entry["children"]:
                arm_enemy(enemy)
        elif entry["name"] == "Ground":
            # A plane's collider: a flat box the plane's size (10 units at scale 1) and barely thick.
            entry["components"].append(collider(base.vec(10, 0.02, 10)))
        elif entry["name"] == "UI":
            hud = entry["children"][0]
            # The scope goes under the status line and the health bar, which stay readable through it.
            hud["children"] = [hint_layer(), crosshair("Cross", (1, 1, 1), 0.9, 72, 6), scope_layer()] + hud["children"] + [
                reload_bar(), bullets_strip()]
            entry["components"][0]["fields"] = {
                "helperLayer": f"{HUD}/Hint", "reloadBar": f"{HUD}/Reload Bar", "scopeLayer": f"{HUD}/Scope",
                "exitButton": f"{HUD}/Scope/Exit", "bulletsRect": f"{HUD}/Magazine/Bullets", "cross": f"{HUD}/Cross"}
    return level
