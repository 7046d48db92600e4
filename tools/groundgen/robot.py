"""The walking robot, written by make_ground.py: a giant of primitive meshes on an animated rig, its
walk, idle and dying clips and their animator.

Robot ("Ground/Enemies/Robot"), facing +z, about 10 units tall:
- child 0 "Rig", the animated joints (Hips > Spine > Chest > Neck > HumanHead, the shoulders,
  elbows and wrists, the hips, knees and feet) carrying the visible parts. Parts the hero's shots
  meet carry a collider tagged "Robot" and are named for the damage they take: limbs "Leg_..",
  "Hand_.." and "Kist_..", the head "HumanHead", the chest armour "Body_Armor_L" and "_R" (the two
  holders of `body`, their children the plates). Under the joints hang the hidden steel bones of
  `skelet`, which the dying clip's closing event "DestroyRobot" lets loose.
- child 1 "Skin", the pelvis block, drawn by the skinned renderer the robot switches off at the end.
- "HumanHead" (`body` entry 2): child 0 the skull with the eyes, children 1 to 3 the helmet, the
  faceplate and the jaw, whose plates loosen and fall over three head hits.
- the health bar (frame, orange fill at 1, red at 2, the boss mark at 3), the beams' end point with
  the impact effect, and the point the head looks at before the alarm.

The walk clip moves the robot by its root motion and raises "LeftLegOnGround" and
"RightLegOnGround" at the footfalls; "Dying" buckles its knees and raises "DestroyRobot" at its end.
"""

from make_hero import obj, rgba, vec, write

MAT = "Ground/Materials"
ROBOT = "Ground/Robot"
TAG = "Robot"
SPHERE, CONE = 0, 2
LOCAL, WORLD = 0, 1

HIPS_Y = 4.8              # the hips joint above the ground
THIGH, SHIN = 2.2, 2.1    # leg segment lengths
HEAD_SCALE = 4.0          # the head holder is scaled up: its sphere's radius 0.14 is the bare skull
WALK_SECONDS = 2.0        # one stride of each leg
WALK_SPEED = 1.6          # units per second the walk's root motion carries the robot
DYING_SECONDS = 3.0
HEALTH = 2800             # a boss: about five hits of the hero's gun on the head or the chest

RIG = "Rig"
HIPS = f"{RIG}/Hips"
SPINE = f"{HIPS}/Spine"
CHEST = f"{SPINE}/Chest"
NECK = f"{CHEST}/Neck"
HEAD = f"{NECK}/HumanHead"
SKULL = f"{HEAD}/Skull"


def materials(material):
    material("RobotArmour", (0.72, 0.74, 0.78), "Standard")
    material("RobotArmourDark", (0.42, 0.45, 0.5), "Standard")
    material("RobotFrame", (0.14, 0.15, 0.17), "Standard")
    material("RobotAccent", (0.95, 0.55, 0.1), "Standard")
    material("RobotBone", (0.55, 0.52, 0.48), "Standard")
    material("RobotEye", (1.0, 0.15, 0.1), "Unlit/Color")
    material("RobotCharge", (1.0, 0.45, 0.35), "Particles/Additive", 0.9)
    material("RobotCore", (0.3, 0.85, 1.0), "Unlit/Color")
    material("RobotBeam", (1.0, 0.2, 0.12), "Particles/Additive")
    material("RobotSpark", (0.6, 0.9, 1.0), "Particles/Additive", 0.95)
    material("RobotDust", (0.6, 0.55, 0.45), "Particles/Alpha Blended", 0.5)


# ---- helpers ----

def tagged(entry):
    entry["tag"] = TAG
    return entry


def hit_part(mesh, name, shape, mat, position, scale, rotation=None):
    """A part the hero's shots meet: a unit mesh scaled to size, whose default box fits it."""
    return tagged(mesh(name, shape, mat, position, scale, rotation, [{"type": "BoxCollider"}]))


def quiet(entry):
    """A particle system that waits for the robot to play it."""
    for component in entry["components"]:
        if component["type"] == "ParticleSystem":
            component["fields"]["main"]["playOnAwake"] = False
    return entry


def bone(mesh, name, position, scale):
    """A steel bone of the ragdoll, hidden until the robot bursts; its box meets the ground then."""
    entry = mesh(name, "Cube", "RobotBone", position, scale, components=[{"type": "BoxCollider"}])
    entry["active"] = False
    return entry


def joint(name, position, children, rotation=None):
    return obj(name, position, rotation, children=children)


# ---- model ----

def leg(mesh, particles, side, x):
    s = side
    knee_cap = mesh(f"Knee Armour {s}", "Cube", "RobotAccent", vec(0, 0, 0.42), vec(0.55, 0.55, 0.2))
    dust = quiet(particles(f"Step Dust {s}", "RobotDust", 0, 1.3, 2.6, 0.9, (0.62, 0.57, 0.48), shape=SPHERE, radius=0.6,
                           burst=16, loop=False, space=WORLD, seed=71 if s == "L" else 72))
    foot = joint(f"Foot_{s}", vec(0, -SHIN, 0), [
        hit_part(mesh, f"Leg_{s}_Foot", "Cube", "RobotFrame", vec(0, -0.12, 0.25), vec(0.9, 0.35, 1.5)),
        bone(mesh, f"Bone Foot {s}", vec(0, -0.1, 0.2), vec(0.35, 0.2, 1.0)),
        dict(dust, position=vec(0, -0.2, 0.3))])
    knee = joint(f"Knee_{s}", vec(0, -THIGH, 0), [
        hit_part(mesh, f"Leg_{s}_Shin", "Cube", "RobotArmourDark", vec(0, -SHIN / 2, 0.05), vec(0.6, SHIN, 0.7)),
        knee_cap, bone(mesh, f"Bone Shin {s}", vec(0, -SHIN / 2, 0), vec(0.22, SHIN * 0.9, 0.22)), foot])
    return joint(f"Leg_{s}", vec(x, -0.2, 0), [
        hit_part(mesh, f"Leg_{s}_Thigh", "Cube", "RobotArmour", vec(0, -THIGH / 2, 0), vec(0.75, THIGH, 0.8)),
        bone(mesh, f"Bone Thigh {s}", vec(0, -THIGH / 2, 0), vec(0.26, THIGH * 0.9, 0.26)), knee])


def arm(mesh, side, x):
    s = side
    sign = -1 if s == "L" else 1
    wrist = joint(f"Wrist_{s}", vec(0, -1.6, 0), [
        hit_part(mesh, f"Kist_{s}", "Cube", "RobotFrame", vec(0, -0.35, 0.05), vec(0.65, 0.7, 0.6)),
        mesh(f"Fingers {s}", "Cube", "RobotArmourDark", vec(0, -0.8, 0.1), vec(0.55, 0.25, 0.5))])
    elbow = joint(f"Elbow_{s}", vec(0, -1.7, 0), [
        hit_part(mesh, f"Hand_{s}_Fore", "Cube", "RobotArmourDark", vec(0, -0.8, 0), vec(0.55, 1.6, 0.55)),
        bone(mesh, f"Bone Forearm {s}", vec(0, -0.8, 0), vec(0.2, 1.4, 0.2)), wrist])
    return joint(f"Shoulder_{s}", vec(x, 1.65, 0), [
        mesh(f"Shoulder Armour {s}", "Cube", "RobotAccent", vec(sign * 0.15, 0.3, 0), vec(1.0, 0.55, 1.0)),
        hit_part(mesh, f"Hand_{s}_Upper", "Cube", "RobotArmour", vec(0, -0.85, 0), vec(0.6, 1.7, 0.6)),
        bone(mesh, f"Bone Upper Arm {s}", vec(0, -0.85, 0), vec(0.22, 1.5, 0.22)), elbow],
        rotation=vec(0, 0, sign * 6))


def chest_armour(mesh, side, x):
    """A holder of four plates over one half of the chest; its box takes the body-armour hits."""
    plates = [mesh(f"Plate {side}{i + 1}", "Cube", "RobotArmour" if i % 3 == 0 else "RobotArmourDark",
                   vec(px, py, 0), vec(0.62, 0.9, 0.16))
              for i, (px, py) in enumerate([(-0.33, 0.47), (0.33, 0.47), (-0.33, -0.47), (0.33, -0.47)])]
    return tagged(obj(f"Body_Armor_{side}", vec(x, 0.95, 0.72), components=[
        {"type": "BoxCollider", "fields": {"size": vec(1.35, 1.95, 0.3)}}], children=plates))


def head(mesh, particles):
    """The head holder, scaled up so its bare skull is 0.14 in its own units; sizes below are the
    holder's, four times smaller than the world's."""
    def eye(side, x):
        s = "Left" if side == "L" else "Right"
        return obj(f"{s}Eye", vec(x, 0.07, 0.47), components=[
            {"type": "LineRenderer", "fields": {"sharedMaterials": [f"{MAT}/RobotBeam"], "shadowCastingMode": 0,
                                                "useWorldSpace": True, "positions": [vec(), vec()], "widthMultiplier": 1.0}},
            {"type": "RobotEyeBeam", "fields": {"end": "Robot/LaserEnd"}}], children=[
            mesh(f"Lens {side}", "Sphere", "RobotEye", scale=vec(0.22, 0.16, 0.15)),
            dict(mesh(f"Charge {side}", "Sphere", "RobotCharge", scale=vec(0.5, 0.5, 0.5)), active=False),
            quiet(particles(f"Fire Glow {side}", "RobotCharge", 40, 0.35, 0.6, 0.25, (1.0, 0.4, 0.3), shape=SPHERE, radius=0.05,
                            seed=73 if side == "L" else 74))])

    skull = mesh("Skull", "Sphere", "RobotFrame", scale=vec(0.28, 0.28, 0.28))
    skull["children"] = [eye("L", -0.19), eye("R", 0.19)]
    helmet = obj("Helmet", children=[
        mesh("Crown", "Cube", "RobotArmour", vec(0, 0.16, -0.01), vec(0.34, 0.07, 0.36)),
        mesh("Temple L", "Cube", "RobotArmourDark", vec(-0.17, 0.05, 0), vec(0.05, 0.2, 0.3)),
        mesh("Temple R", "Cube", "RobotArmourDark", vec(0.17, 0.05, 0), vec(0.05, 0.2, 0.3))])
    face = obj("Faceplate", children=[
        mesh("Brow", "Cube", "RobotAccent", vec(0, 0.1, 0.15), vec(0.3, 0.05, 0.06)),
        mesh("Cheek L", "Cube", "RobotArmour", vec(-0.11, -0.05, 0.13), vec(0.09, 0.1, 0.06)),
        mesh("Cheek R", "Cube", "RobotArmour", vec(0.11, -0.05, 0.13), vec(0.09, 0.1, 0.06))])
    jaw = obj("Jaw", children=[
        mesh("Jaw Plate", "Cube", "RobotArmourDark", vec(0, -0.13, 0.04), vec(0.26, 0.06, 0.26)),
        mesh("Chin", "Cube", "RobotArmour", vec(0, -0.12, 0.16), vec(0.12, 0.07, 0.06))])
    return tagged(obj("HumanHead", vec(0, 0.75, 0.1), scale=vec(HEAD_SCALE, HEAD_SCALE, HEAD_SCALE), components=[
        {"type": "SphereCollider", "fields": {"radius": 0.2}}], children=[skull, helmet, face, jaw]))


def torso(mesh, particles):
    core_sparks = quiet(particles("Core Sparks", "RobotSpark", 0, 0.3, 7.0, 0.45, (0.6, 0.9, 1.0), shape=SPHERE, radius=0.3,
                                  burst=14, loop=False, space=WORLD, seed=75))
    death_sparks = particles("Death Sparks", "RobotSpark", 5, 0.4, 4.0, 0.6, (0.7, 0.95, 1.0), shape=SPHERE, radius=0.5,
                             space=WORLD, seed=77)
    death_glow = particles("Death Glow", "RobotCharge", 12, 1.0, 0.4, 0.7, (1.0, 0.6, 0.3), shape=SPHERE, radius=0.4, seed=76)
    death_glow.update(active=False, children=[death_sparks])
    spark = particles("Spark", "RobotSpark", 60, 0.3, 2.5, 0.15, (0.8, 0.95, 1.0), shape=SPHERE, radius=0.15, seed=78)
    spark["active"] = False
    neck = joint("Neck", vec(0, 2.05, 0), [
        mesh("Neck Column", "Cylinder", "RobotFrame", vec(0, 0.25, 0), vec(0.5, 0.3, 0.5)),
        bone(mesh, "Bone Neck", vec(0, 0.25, 0), vec(0.25, 0.5, 0.25)), head(mesh, particles)])
    chest = joint("Chest", vec(0, 0.9, 0), [
        mesh("Torso Frame", "Cube", "RobotFrame", vec(0, 1.0, 0), vec(2.5, 2.1, 1.3)),
        mesh("Collar", "Cube", "RobotArmourDark", vec(0, 2.0, 0), vec(1.4, 0.3, 1.0)),
        mesh("Back Pack", "Cube", "RobotArmourDark", vec(0, 1.1, -0.85), vec(1.8, 1.6, 0.5)),
        chest_armour(mesh, "L", -0.66), chest_armour(mesh, "R", 0.66),
        dict(mesh("Core Glow", "Sphere", "RobotCore", vec(0, 1.0, 0.45), vec(0.8, 0.8, 0.5)), active=False),
        dict(core_sparks, position=vec(0, 1.0, 0.8)), dict(death_glow, position=vec(0, 1.0, 0.6)),
        dict(spark, position=vec(0, 1.0, 0.9)),
        bone(mesh, "Bone Ribs Upper", vec(0, 1.45, 0), vec(1.8, 0.3, 0.9)),
        bone(mesh, "Bone Ribs Lower", vec(0, 0.75, 0), vec(1.5, 0.3, 0.8)),
        arm(mesh, "L", -1.55), arm(mesh, "R", 1.55), neck])
    spine = joint("Spine", vec(0, 0.4, 0), [
        mesh("Waist", "Cylinder", "RobotFrame", vec(0, 0.45, 0), vec(1.0, 0.45, 0.8)),
        bone(mesh, "Bone Spine", vec(0, 0.45, 0), vec(0.3, 0.9, 0.3)), chest])
    return spine


def robot_rig(mesh, particles):
    hips = joint("Hips", vec(0, HIPS_Y, 0), [
        mesh("Hip Guard L", "Cube", "RobotAccent", vec(-0.85, -0.15, 0.3), vec(0.5, 0.6, 0.3)),
        mesh("Hip Guard R", "Cube", "RobotAccent", vec(0.85, -0.15, 0.3), vec(0.5, 0.6, 0.3)),
        bone(mesh, "Bone Pelvis", vec(0, 0, 0), vec(1.3, 0.35, 0.6)),
        torso(mesh, particles), leg(mesh, particles, "L", -0.6), leg(mesh, particles, "R", 0.6)])
    return obj(RIG, children=[hips])


def health_bar(mesh):
    """Frame, orange fill (child 1), red fill (child 2), each fill a pivot at its left end, and the
    boss mark (child 3), shown with the bar."""
    w, h = 4.0, 0.45
    fill = lambda n, m, z: obj(n, vec(-w / 2, 0, z), children=[mesh("Bar", "Cube", m, vec(w / 2, 0, 0), vec(w, h, 0.04))])
    mark = mesh("Boss Mark", "Cube", "MechBarOrange", vec(-w / 2 - 0.5, 0, -0.06), vec(0.45, 0.45, 0.04), vec(0, 0, 45))
    mark["active"] = False
    return obj("HealthBar", vec(0, 11.2, 0), vec(0, 180, 0), active=False, children=[
        mesh("Frame", "Cube", "MechBarFrame", scale=vec(w + 0.2, h + 0.2, 0.04)),
        fill("HP_O", "MechBarOrange", -0.04), fill("HP_R", "MechBarRed", -0.08), mark])


def robot_fields():
    r = "Robot"
    bones = ["Hips/Bone Pelvis", "Hips/Spine/Bone Spine", "Hips/Spine/Chest/Bone Ribs Lower", "Hips/Spine/Chest/Bone Ribs Upper",
             "Hips/Spine/Chest/Neck/Bone Neck",
             "Hips/Spine/Chest/Shoulder_L/Bone Upper Arm L", "Hips/Spine/Chest/Shoulder_R/Bone Upper Arm R",
             "Hips/Spine/Chest/Shoulder_L/Elbow_L/Bone Forearm L", "Hips/Spine/Chest/Shoulder_R/Elbow_R/Bone Forearm R",
             "Hips/Leg_L/Bone Thigh L", "Hips/Leg_R/Bone Thigh R",
             # entry 12, the homing shots' last resort: low on the leg, where it is seldom covered
             "Hips/Leg_L/Knee_L/Bone Shin L",
             "Hips/Leg_R/Knee_R/Bone Shin R",
             "Hips/Leg_L/Knee_L/Foot_L/Bone Foot L", "Hips/Leg_R/Knee_R/Foot_R/Bone Foot R"]
    chest = f"{r}/{CHEST}"
    eye = lambda s: f"{r}/{SKULL}/{s}Eye"
    return {
        "health": HEALTH,
        "targetLook": f"{r}/Look Target",
        "skelet": [f"{r}/{RIG}/{b}" for b in bones],
        "body": [f"{chest}/Body_Armor_L", f"{chest}/Body_Armor_R", f"{r}/{HEAD}"],
        "armor": [f"{chest}/Shoulder_L/Shoulder Armour L", f"{chest}/Shoulder_R/Shoulder Armour R",
                  f"{r}/{HIPS}/Hip Guard L", f"{r}/{HIPS}/Hip Guard R",
                  f"{r}/{HIPS}/Leg_L/Knee_L/Knee Armour L", f"{r}/{HIPS}/Leg_R/Knee_R/Knee Armour R",
                  f"{chest}/Collar"],
        "vfxParts": {
            "leftEye": eye("Left"), "rigthEye": eye("Right"), "laserEndPoint": f"{r}/LaserEnd",
            "leftEyeEnergyIn": f"{eye('Left')}/Charge L", "rigthEyeEnergyIn": f"{eye('Right')}/Charge R",
            "leftEyeEnergyOut": f"{eye('Left')}/Fire Glow L", "rigthEyeEnergyOut": f"{eye('Right')}/Fire Glow R",
            "laserEffect": f"{r}/LaserEnd/Laser Impact", "lightning": f"{chest}/Spark", "energy": f"{chest}/Core Glow",
            "energyHit": f"{chest}/Core Sparks", "energyDeath": f"{chest}/Death Glow",
            "leftLegSmoke": f"{r}/{HIPS}/Leg_L/Knee_L/Foot_L/Step Dust L",
            "rightLegSmoke": f"{r}/{HIPS}/Leg_R/Knee_R/Foot_R/Step Dust R",
            "healthBar": f"{r}/HealthBar"}}


def robot(mesh, particles):
    impact = quiet(particles("Laser Impact", "RobotCharge", 50, 0.6, 3.0, 0.3, (1.0, 0.5, 0.2), shape=CONE, radius=0.2,
                             angle=40, space=WORLD, seed=79))
    skin = mesh("Skin", "Cube", "RobotFrame", vec(0, HIPS_Y, 0), vec(1.6, 0.7, 1.0))
    skin["components"] = [{"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "Primitives/Cube",
                                                                     "sharedMaterials": [f"{MAT}/RobotFrame"]}}]
    root = obj("Robot", components=[
        {"type": "Animator", "fields": {"controller": f"{ROBOT}/RobotAnimator", "applyRootMotion": True,
                                        "headBone": HEAD, "bodyBone": CHEST, "lookAtLimitDegrees": 60.0}},
        {"type": "Robot", "fields": robot_fields()}],
        children=[robot_rig(mesh, particles), skin, health_bar(mesh), obj("LaserEnd", vec(0, 0, 12), children=[impact]),
                  obj("Look Target", vec(0, 8.0, 12.0))])
    write("Ground/Enemies/Robot", {"type": "Template", "root": root})


# ---- clips ----

def key(time, value, slope=0.0):
    return {"time": round(time, 4), "value": round(value, 4), "inTangent": slope, "outTangent": slope}


def track(path, prop, keys):
    return {"path": path, "property": prop, "curve": [key(t, v) for t, v in keys]}


def clip(name, tracks, wrap, events=None, root_motion=None, length=None):
    fields = {"wrapMode": wrap, "tracks": tracks}
    if length:
        fields["length"] = length
    if root_motion:
        fields["rootMotion"] = root_motion
    if events:
        fields["events"] = events
    write(f"{ROBOT}/{name}", {"type": "AnimationClip", "fields": fields})


def swing(path, axis, values, seconds):
    """A loop through `values` at even steps over `seconds`, back to the first."""
    step = seconds / len(values)
    return track(path, f"localEulerAngles.{axis}", [(i * step, v) for i, v in enumerate(values)] + [(seconds, values[0])])


def idle_clip():
    t = 3.0
    clip("Idle", [swing(CHEST, "x", [0, 2.5], t), swing(f"{CHEST}/Shoulder_L", "x", [0, -3], t),
                  swing(f"{CHEST}/Shoulder_R", "x", [-3, 0], t)], "Loop")


def walk_clip():
    t = WALK_SECONDS
    leg_l, leg_r = f"{HIPS}/Leg_L", f"{HIPS}/Leg_R"
    tracks = [
        # The left leg is forward at the start and lands; the right one lands half a stride later.
        swing(leg_l, "x", [-22, 22], t), swing(leg_r, "x", [22, -22], t),
        # Each knee bends as its leg swings forward.
        swing(f"{leg_l}/Knee_L", "x", [4, 4, 8, 32], t), swing(f"{leg_r}/Knee_R", "x", [8, 32, 4, 4], t),
        swing(f"{leg_l}/Knee_L/Foot_L", "x", [18, -18], t), swing(f"{leg_r}/Knee_R/Foot_R", "x", [-18, 18], t),
        swing(f"{CHEST}/Shoulder_L", "x", [14, -14], t), swing(f"{CHEST}/Shoulder_R", "x", [-14, 14], t),
        swing(SPINE, "y", [-5, 5], t),
        track(SPINE, "localPosition.y", [(0, 0.4), (t / 4, 0.52), (t / 2, 0.4), (3 * t / 4, 0.52), (t, 0.4)])]
    stride = WALK_SPEED * t
    root_motion = {"position": {"z": [key(0, 0, WALK_SPEED), key(t, stride, WALK_SPEED)]}}
    events = [{"time": 0.02, "functionName": "LeftLegOnGround"}, {"time": t / 2 + 0.02, "functionName": "RightLegOnGround"}]
    clip("Walk", tracks, "Loop", events, root_motion)


def dying_clip():
    """A shudder, then the knees buckle and the torso slumps; the closing event bursts the robot."""
    t = DYING_SECONDS
    settle = 2.2
    thigh, knee = -35.0, 60.0
    import math
    drop = THIGH + SHIN - (THIGH * math.cos(math.radians(thigh)) + SHIN * math.cos(math.radians(thigh + knee)))
    sink = lambda path, top: track(path, "localPosition.y", [(0, top), (0.4, top), (settle, top - drop)])
    bend = lambda path, angle: track(path, "localEulerAngles.x", [(0, 0), (0.4, 0), (settle, angle)])
    tracks = [
        track(SPINE, "localEulerAngles.z", [(0, 0), (0.1, 5), (0.2, -5), (0.3, 4), (0.4, 0), (settle, 3)]),
        sink(HIPS, HIPS_Y), sink("Skin", HIPS_Y),
        bend(f"{HIPS}/Leg_L", thigh), bend(f"{HIPS}/Leg_R", thigh),
        bend(f"{HIPS}/Leg_L/Knee_L", knee), bend(f"{HIPS}/Leg_R/Knee_R", knee),
        bend(f"{HIPS}/Leg_L/Knee_L/Foot_L", -(thigh + knee)), bend(f"{HIPS}/Leg_R/Knee_R/Foot_R", -(thigh + knee)),
        bend(SPINE, 22), bend(CHEST, 12), bend(NECK, 28),
        bend(f"{CHEST}/Shoulder_L", -18), bend(f"{CHEST}/Shoulder_R", -24)]
    clip("Dying", tracks, "ClampForever", [{"time": t - 0.05, "functionName": "DestroyRobot"}], length=t)


def animator():
    """Idle, Walk on "Move", back to Idle on "Stop"; "Dying" from any state."""
    trigger = lambda name: [{"mode": "If", "parameter": name}]
    write(f"{ROBOT}/RobotAnimator", {"type": "AnimatorController", "fields": {
        "parameters": [{"name": n, "type": "Trigger"} for n in ("Move", "Stop", "Dying")],
        "states": [{"name": n, "clip": f"{ROBOT}/{n}"} for n in ("Idle", "Walk", "Dying")],
        "transitions": [
            {"from": "Any State", "to": "Dying", "conditions": trigger("Dying"), "duration": 0.2},
            {"from": "Idle", "to": "Walk", "conditions": trigger("Move"), "duration": 0.25},
            {"from": "Walk", "to": "Idle", "conditions": trigger("Stop"), "duration": 0.3}],
        "defaultState": "Idle"}})


def write_all(mesh, material, particles):
    materials(material)
    idle_clip()
    walk_clip()
    dying_clip()
    animator()
    robot(mesh, particles)
