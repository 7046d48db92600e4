"""The drone level: the player stands on a rise with a remote control and goggles beside the drone
stand, and flies kamikaze drones one at a time at enemy tanks behind demolishable walls; the drone
template with its fish-eye camera and goggles overlay; the material of the fish-eye pass.

make_levels.py writes the level's scene from scene() and the shared resources from write_resources().
"""

import make_levels as base
import level_canvas as lc
import tank_level
import enemy_tanks

ROOT = "Level"
UI = f"{ROOT}/UI"
HUD = f"{UI}/HUD"
MODE = f"{ROOT}/Drone Mode"
SUPPLY = 6          # the fewest drones a level hands out
MAX_SUPPLY = 12     # the drone counter's icons
HERO_DAMAGE = 1100.0  # one drone on a tank's tower or hull finishes it
DRONE_SPEED = 9
ZONE_RADIUS = 38.0
DRONE = "prebaf/HeroDrone/Drone"
FISH_EYE = "prebaf/HeroDrone/FishEye"
TANK_MEN = 8        # one figure per tank man of the catalogue
ICON = 44           # canvas units of one drone icon on the HUD's counter
CENTRE = (0.5, 0.5)


def ui_rect(anchor_min, anchor_max, pivot, size, position):
    return base.rect({"x": anchor_min[0], "y": anchor_min[1]}, {"x": anchor_max[0], "y": anchor_max[1]},
                     {"x": pivot[0], "y": pivot[1]}, {"x": size[0], "y": size[1]}, {"x": position[0], "y": position[1]})


def label(name, text, size, rect, rgb=(1, 1, 1)):
    return {"name": name, "components": [rect, {"type": "Text", "fields": {
        "text": text, "font": base.FONT, "fontSize": size, "alignment": 4, "color": base.colour(rgb), "raycastTarget": False}}]}


def mesh(name, material_name, position, scale, mesh_name="Cube", rotation=None, children=None):
    entry = base.box(name, material_name, position, scale, children)
    entry["components"][0]["fields"]["sharedMesh"] = f"Primitives/{mesh_name}"
    if rotation:
        entry["rotation"] = rotation
    return entry


def drone_template():
    """Root (FPVDrone) > Body (child 0, hidden at launch: frame, arms, rotors), Cam Container > Drone
    Camera (off until the launch; its fish-eye pass), Goggles (a camera canvas of the drone camera)."""
    blades = []
    arms = []
    for i, (x, z) in enumerate([(-0.32, 0.32), (0.32, 0.32), (-0.32, -0.32), (0.32, -0.32)]):
        arms.append(mesh(f"Arm {i + 1}", "DroneFrame", base.vec(x / 2, 0, z / 2), base.vec(0.05, 0.04, 0.48),
                         rotation=base.vec(0, 45 if x * z > 0 else -45, 0)))
        blade = mesh(f"Blade {i + 1}", "DroneBlade", base.vec(x, 0.06, z), base.vec(0.42, 0.01, 0.05))
        blades.append(f"Drone/Body/Blade {i + 1}")
        arms.append(blade)
        arms.append(mesh(f"Motor {i + 1}", "DroneFrame", base.vec(x, 0.02, z), base.vec(0.08, 0.07, 0.08), "Cylinder"))
    body = base.node("Body", children=[
        mesh("Frame", "DroneFrame", base.vec(0, 0, 0), base.vec(0.22, 0.08, 0.34)),
        mesh("Charge", "DroneCharge", base.vec(0, -0.08, 0.02), base.vec(0.14, 0.1, 0.22)),
        mesh("Lens", "DroneLens", base.vec(0, 0.02, 0.18), base.vec(0.06, 0.06, 0.04))] + arms)
    camera = {"name": "Drone Camera", "components": [
        {"type": "Camera", "enabled": False, "fields": {"fieldOfView": 50, "nearClipPlane": 0.05, "clearFlags": 1,
                                                         "backgroundColor": base.colour((0.55, 0.7, 0.85))}},
        {"type": "PostprocessingBehSingleCamera", "fields": {"material": FISH_EYE, "resolutionDivider": 2}}]}
    holder = base.node("Cam Container", base.vec(0, 0.02, 0.2), [camera])
    return {"type": "Template", "root": {"name": "Drone", "components": [
        {"type": "FPVDrone", "fields": {
            "camContainer": "Drone/Cam Container", "blades": blades, "acceleration": 4.0, "currentSpeed": 5.0,
            "rotationSensX": 70.0, "rotationSensY": 55.0, "tiltPower": 45.0, "tiltReturnPower": 3.0,
            "maxTiltAngle": 30.0, "fov": 50.0, "noiseTimer": 2.0, "noiseMaxLevel": 0.9}}],
        "children": [body, holder, goggles()]}}


def goggles():
    """The goggles' on-screen display, a canvas of the drone camera (shown over its picture only
    while that camera draws): corner brackets, a centre mark and the channel label. Child 0 of
    FishEyeImage is what the blast hides."""
    white = (0.95, 0.97, 0.9)
    marks = []
    for name, corner, (ax, ay), (px, py) in [("Top left", "TopLeft", (0, 1), (90, -150)), ("Top right", "TopRight", (1, 1), (-90, -150)),
                                             ("Bottom left", "BottomLeft", (0, 0), (90, 150)),
                                             ("Bottom right", "BottomRight", (1, 0), (-90, 150))]:
        marks.append(lc.picture(name, lc.kit.frame(f"Osd_{corner}"), ui_rect((ax, ay), (ax, ay), (ax, ay), (120, 120), (px, py)),
                                alpha=0.85))
    centre = lc.crosshair("Centre", "Crosshair", 72, alpha=0.8)
    channel = label("Channel", "FPV  CH 5", 40, ui_rect((0.5, 1), (0.5, 1), (0.5, 1), (500, 60), (0, -180)),
                             white)
    overlay = {"name": "Overlay", "components": [
        ui_rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0)),
        {"type": "RawImage", "fields": {"color": base.colour((0, 0, 0), 0.0), "raycastTarget": False}}],
        "children": marks + [centre, channel]}
    return {"name": "Goggles", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": "Drone/Cam Container/Drone Camera", "planeDistance": 0.5}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}},
        {"type": "FishEyeImage"}], "children": [overlay]}


def figure(index):
    """A soldier from boxes holding the remote control, goggles on; one per tank man, each in its own
    uniform shade. The remote and the goggles show only in the drone mode; the plain glasses go."""
    shade = f"Uniform{index % 4 + 1}"
    entry = base.node(f"Tank man {index + 1}", children=[
        mesh("Legs", shade, base.vec(0, 0.45, 0), base.vec(0.42, 0.9, 0.26)),
        mesh("Torso", shade, base.vec(0, 1.2, 0), base.vec(0.5, 0.62, 0.3)),
        mesh("Head", "Skin", base.vec(0, 1.68, 0), base.vec(0.26, 0.28, 0.26)),
        mesh("Helmet", "DroneFrame", base.vec(0, 1.84, 0), base.vec(0.3, 0.1, 0.3)),
        {**mesh("glasses", "DroneLens", base.vec(0, 1.7, 0.14), base.vec(0.22, 0.05, 0.02)), "active": True},
        {**mesh("FPV_glasses", "DroneFrame", base.vec(0, 1.7, 0.16), base.vec(0.3, 0.12, 0.1)), "active": False},
        {**mesh("FPV_pult", "DroneCharge", base.vec(0, 1.15, 0.3), base.vec(0.32, 0.05, 0.2),
                rotation=base.vec(-30, 0, 0)), "active": False}])
    entry["active"] = index == 0
    return entry


def supply(entry):
    """Drones enough for every tank with two to spare: a tank with perks outlives one drone (its health
    grows past HERO_DAMAGE), so it counts twice."""
    hits = sum(2 if e.get("perks") else 1 for e in entry["enemies"])
    return min(max(SUPPLY, hits + 2), MAX_SUPPLY)


def drone_mode(entry):
    """The controller with its stand (where drones are made), the stand's start below it, and the
    tank-man figures beside it, in front of the aiming camera."""
    stand = base.node("Stand", base.vec(0.9, 1.3, 0.6), [
        mesh("Pad", "DroneStand", base.vec(0, -0.08, 0), base.vec(0.8, 0.06, 0.8))])
    legs = mesh("Post", "DroneStand", base.vec(0.9, 0.6, 0.6), base.vec(0.12, 1.2, 0.12))
    start = base.node("Stand Start", base.vec(0.9, -0.6, 0.6))
    figures = base.node("Tank Men", base.vec(-1.0, 0, 0), [figure(i) for i in range(TANK_MEN)])
    figures["rotation"] = base.vec(0, 20, 0)
    return {"name": "Drone Mode", "position": base.vec(0, 0, -7), "components": [
        {"type": "FPVDroneController", "fields": {"drones": supply(entry), "droneContainer": f"{MODE}/Stand",
                                                  "startPos": f"{MODE}/Stand Start", "heroContainer": f"{MODE}/Tank Men",
                                                  "crossOffset": 0.0}}], "children": [stand, legs, start, figures]}


def hero():
    return {"name": "Hero", "position": base.vec(0, 0, -7), "components": [
        {"type": "Hero", "fields": {"gameType": 3, "damage": HERO_DAMAGE, "speed": DRONE_SPEED, "health": 1000.0}}]}


def wall(name, position, width, height, yaw=0.0):
    """A wall of brick blocks, each a demolition piece held still until a blast takes it."""
    bricks = []
    cols, rows = int(width / 1.0), int(height / 0.8)
    for r in range(rows):
        for c in range(cols):
            x = -width / 2 + 0.5 + c + (0.25 if r % 2 else 0.0)
            brick = mesh(f"Brick {r + 1}-{c + 1}", "Brick" if (r + c) % 3 else "BrickDark",
                         base.vec(x, 0.4 + r * 0.8, 0), base.vec(0.98, 0.78, 0.6))
            brick["components"] += [{"type": "BoxCollider"},
                                    {"type": "DemolitionRigid", "fields": {"simulationType": 3}}]
            bricks.append(brick)
    entry = base.node(name, position, bricks)
    entry["rotation"] = base.vec(0, yaw, 0)
    return entry


def enemies(entry):
    routes = {r["name"]: r for r in entry["routes"]}
    return {"name": "Enemies", "children": [enemy_tanks.tank(e, routes, entry["level"]) for e in entry["enemies"]]}


def walls(entry):
    return base.node("Walls", children=[wall(p["name"], base.vec(p["at"][0], 0, p["at"][1]), p.get("tuning", {}).get("width", 6), 2.4,
                                             p["yaw"]) for p in entry["scenery"] if p["kind"] == "Wall"])


def camera_rig():
    """The aiming camera the player looks around with while a drone waits on its stand: behind
    the figure, over its shoulder, looking down the field."""
    main_camera = base.camera("Main Camera", base.vec(), 0)
    main_camera["tag"] = "MainCamera"
    house = base.node("House Shake", children=[main_camera], components=[{"type": "CamShake"}])
    shake = base.node("Camera Shake", children=[house], components=[{"type": "CamShake"}])
    slide = base.node("Camera Slide", children=[shake])
    operator = base.node("Operator", children=[slide])
    operator["rotation"] = base.vec(5, 0, 0)
    controller = {"type": "CameraController", "fields": {
        "mainCamera": f"{ROOT}/Camera Rig/Operator/Camera Slide/Camera Shake/House Shake/Main Camera",
        "cameraTransform": f"{ROOT}/Camera Rig/Operator/Camera Slide"}}
    return base.node("Camera Rig", base.vec(0, 2.6, -10.5), [operator], [controller])


def hint():
    return lc.frame("Hint", "Panel_Hud", ui_rect((0, 0.5), (1, 0.5), CENTRE, (-120, 150), (0, 420)),
                    [lc.body_text("Text", "Press LAUNCH, then drag to steer the drone into a tank", 44,
                                  ui_rect((0, 0), (1, 1), CENTRE, (-60, 0), (0, 0)), lc.CREAM)])


def launch_button():
    return lc.kit_button("Shoot", ui_rect((0.5, 0), (0.5, 0), (0.5, 0), (460, 180), (0, 150)),
                         [{"target": MODE, "operation": "AimPressed"}], "Red", "LAUNCH", 84,
                         extra_children=[lc.icon("Icon", "Drone", lc.at((0, 0.5), (96, 96), (24, lc.CAPTION_LIFT), (0, 0.5)))])


def drone_counter():
    """The drones left: a row shown while a drone waits on its stand, its label over a strip of
    icons clipped to 44 units per drone."""
    icons = [lc.icon(f"Drone {i + 1}", "Drone", ui_rect((0, 0.5), (0, 0.5), (0, 0.5), (ICON - 4, 40), (i * ICON + 2, 0)))
             for i in range(MAX_SUPPLY)]
    strip = {"name": "Strip", "components": [
        ui_rect((0, 0), (0, 0), (0, 0), (SUPPLY * ICON, 56), (10, 10)), {"type": "RectMask2D"}], "children": icons}
    title = lc.text("Label", "DRONES", 44, ui_rect((0, 1), (0, 1), (0, 0), (300, 50), (10, 4)), lc.CREAM, alignment=3)
    return lc.frame("Drone Row", "Panel_Hud", ui_rect((0, 0), (0, 0), (0, 0), (MAX_SUPPLY * ICON + 20, 76), (40, 370)),
                    [title, strip], active=False)


def lose_drone():
    """The defeat window of the drone mode: the drones are spent while enemies stand. CONTINUE brings
    a fresh supply, RESTART plays the level again."""
    def button(name, caption, position, operation, colour):
        return lc.kit_button(name, ui_rect((0.5, 0), (0.5, 0), (0.5, 0), (340, 140), position),
                             [{"target": UI, "operation": operation}], colour, caption, 68)
    window = lc.frame("Window", "Window", ui_rect(CENTRE, CENTRE, CENTRE, (860, 560), (0, 120)), [
        lc.frame("Ribbon", "Ribbon_Red", ui_rect((0.5, 1), (0.5, 1), (0.5, 1), (760, 170), (0, 60)), [
            lc.text("Title", "NO DRONES LEFT", 110, ui_rect((0, 0), (1, 1), CENTRE, (-120, 0), (0, 8)))]),
        lc.body_text("Text", "The enemy still stands", 44, ui_rect((0.5, 1), (0.5, 1), (0.5, 1), (840, 80), (0, -190)), lc.CREAM),
        button("Continue Drones", "CONTINUE", (-190, 60), "ContinueWithDrones", "Green"),
        button("Restart Drone Button", "RESTART", (190, 60), "Restart", "Red")])
    return {"name": "Lose Drone", "active": False, "components": [
        ui_rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0)),
        {"type": "Image", "fields": {"sprite": lc.kit.frame("Backdrop"), "raycastTarget": True}}], "children": [window]}


def ui():
    hud_children = [hint(), lc.crosshair("Cross", "Crosshair", 84), launch_button(), drone_counter(), lose_drone()]
    hud = {"name": "HUD", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}}],
        "children": hud_children}
    return {"name": "UI", "components": [{"type": "UIManager", "fields": {
        "cross": f"{HUD}/Cross", "dronesRect": f"{HUD}/Drone Row/Strip", "droneCountLayer": f"{HUD}/Drone Row",
        "helperLayer": f"{HUD}/Hint", "loseDrone": f"{HUD}/Lose Drone"}}], "children": [hud]}


def zone():
    return {"name": "Drone Zone", "position": base.vec(0, 0, 12), "components": [
        {"type": "DroneZone", "fields": {"zoneSize": ZONE_RADIUS}}]}


def ground(biome):
    entry = base.ground(base.ground_material(biome), 12.0)
    entry["components"].append(tank_level.collider(base.vec(10, 0.02, 10)))
    return entry


def scene(entry, extra=()):
    hero_place = base.vec(0, 0, -7)
    return {"objects": [{"name": ROOT, "children": [
        camera_rig(), base.sun(), ground(entry["biome"]), hero(), drone_mode(entry), zone(), enemies(entry), walls(entry),
        base.level_container(), base.target_points(hero_place), ui()]}] + list(extra)}


def write_resources():
    for name, rgb in [("DroneFrame", (0.16, 0.17, 0.18)), ("DroneBlade", (0.75, 0.75, 0.72)),
                      ("DroneCharge", (0.42, 0.5, 0.26)), ("DroneLens", (0.1, 0.2, 0.35)), ("DroneStand", (0.45, 0.42, 0.36)),
                      ("Brick", (0.66, 0.36, 0.26)), ("BrickDark", (0.55, 0.3, 0.22)), ("Skin", (0.86, 0.68, 0.55)),
                      ("Uniform1", (0.33, 0.4, 0.24)), ("Uniform2", (0.42, 0.38, 0.28)), ("Uniform3", (0.28, 0.33, 0.36)),
                      ("Uniform4", (0.4, 0.42, 0.3))]:
        base.material(name, rgb)
    base.write(f"resources/{FISH_EYE}.json", {"type": "Material", "fields": {"shader": "Hidden/FishEye",
                                                                             "floats": {"_Pow": 0.2}}})
    base.write(f"resources/{DRONE}.json", drone_template())
