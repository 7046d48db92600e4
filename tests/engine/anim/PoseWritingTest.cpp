/*
 * Plays one clip over a small object tree and checks where its curves end up: bone rotations,
 * active flags, a material channel, component fields and a property reached through registered
 * callbacks. A track's path is resolved from the object that holds the Animator, and an empty path
 * means that object itself. The second test covers head turning, which is applied on top of the
 * animated pose from inside the OnAnimatorIK callback.
 */
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimatablePropertyRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

class Glow : public Behaviour {
public:
    float intensity = 0.0f;
    int level = 0;
    bool lit = false;
    // The listed fields become reachable by name, and they cover a float, an int and a bool, so
    // one curve value has to be converted to three different types.
    ENGINE_COMPONENT(Glow, intensity, level, lit)

    float pulse = 0.0f; // not a data field: reached through a registered property
};

class PoseWriting : public animtest::AnimTest {
protected:
    void SetUp() override {
        // The callbacks cast straight to Glow, which holds because they are registered under that
        // component name. Registration comes before a clip with a "pulse" track is bound.
        AnimatablePropertyRegistry::Register("Glow", "pulse",
                                             {[](const Component& c) { return static_cast<const Glow&>(c).pulse; },
                                              [](Component& c, float v) { static_cast<Glow&>(c).pulse = v; }});
        root = GameObject::Create("Beacon");
        body = GameObject::Create("Body", root->transform());
        head = GameObject::Create("Head", body->transform());
        lamp = GameObject::Create("Lamp", root->transform());
        glow = root->AddComponent<Glow>();
        shell = body->AddComponent<MeshRenderer>();
        // Red and alpha both start at 1, so a write to alpha that disturbed the other channels
        // would show up in red.
        shell->material()->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    }

    // The one state added here plays from the first update, with no default state or parameter
    // set. The Animator sits on root, which makes paths such as "Body/Head" start below it.
    Animator& Show(AnimationClip& clip) {
        AnimatorController& controller = Controller();
        controller.AddState("Show", &clip);
        Animator* animator = root->AddComponent<Animator>();
        animator->SetController(&controller);
        return *animator;
    }

    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    GameObject* lamp = nullptr;
    Glow* glow = nullptr;
    MeshRenderer* shell = nullptr;
};

} // namespace

TEST_F(PoseWriting, ClipWritesPosesFlagsMaterialValuesAndFields) {
    AnimationClip& clip = Clip("Show", 1.0f);
    clip.SetCurve("Body/Head", "", "localEulerAngles.y", animtest::Line(0.0f, 0.0f, 1.0f, 90.0f));
    clip.SetCurve("Lamp", "", "active", animtest::Steps({{0.0f, 1.0f}, {0.5f, 0.0f}}));
    clip.SetCurve("Body", "MeshRenderer", "material._Color.a", animtest::Line(0.0f, 1.0f, 1.0f, 0.0f));
    clip.SetCurve("", "Glow", "intensity", animtest::Line(0.0f, 0.0f, 1.0f, 10.0f));
    clip.SetCurve("", "Glow", "level", animtest::Line(0.0f, 0.0f, 1.0f, 4.0f));
    clip.SetCurve("", "Glow", "lit", animtest::Steps({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    clip.SetCurve("", "Glow", "pulse", animtest::Line(0.0f, 0.0f, 1.0f, 1.0f));
    // No object has this path. The track has to be skipped without holding up the others, which
    // the checks below depend on.
    clip.SetCurve("Missing/Bone", "", "localPosition.x", animtest::Line(0.0f, 0.0f, 1.0f, 1.0f));
    Animator& animator = Show(clip);

    // A quarter of the one-second clip: 90 * 0.25 = 22.5 degrees, alpha 1 - 0.25 = 0.75, level 4 *
    // 0.25 = 1. The stepped curves change at 0.5, so the lamp is still on and lit is still false.
    animator.Update(0.25f);
    EXPECT_EQ(head->transform()->localRotation(), Quaternion::Euler(0.0f, 22.5f, 0.0f));
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FLOAT_EQ(shell->material()->color().a, 0.75f);
    EXPECT_FLOAT_EQ(shell->material()->color().r, 1.0f) << "the other channels stay";
    EXPECT_FLOAT_EQ(glow->intensity, 2.5f);
    EXPECT_EQ(glow->level, 1);
    EXPECT_FALSE(glow->lit);
    EXPECT_FLOAT_EQ(glow->pulse, 0.25f);

    // This brings the time to 0.75, beyond the steps at 0.5, so both flags have flipped, and level
    // is 4 * 0.75 = 3.
    animator.Update(0.5f);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(glow->level, 3);
    EXPECT_TRUE(glow->lit);
    EXPECT_FLOAT_EQ(shell->material()->color().a, 0.25f);

    int warnings = 0;
    for (const auto& line : log.lines) warnings += line.message.find("Missing/Bone") != std::string::npos ? 1 : 0;
    // Two updates have run by now, so a count of 1 shows that the warning is not repeated with
    // each update.
    EXPECT_EQ(warnings, 1) << "a track with no object is reported once and skipped";
}

TEST_F(PoseWriting, HeadTurnsTowardTheLookAtPointWithinItsLimitWithoutPilingUp) {
    AnimationClip& still = Clip("Still", 1.0f, WrapMode::Loop);
    Animator& animator = Show(still);
    animator.headBone = "Body/Head";
    auto* brain = root->AddComponent<animtest::EventLog>();
    float weight = 1.0f;
    // The head faces +z, so a point straight along +x is 90 degrees to its side, beyond the limit.
    const Vector3 target = head->transform()->position() + Vector3(10.0f, 0.0f, 0.0f);
    // The callback reads weight by reference, so changing the local variable below takes effect on
    // the next frame.
    brain->RegisterOperation("OnAnimatorIK", [&] {
        animator.SetLookAtWeight(weight, 0.5f, 1.0f);
        animator.SetLookAtPosition(target);
    });
    Transform& neck = *head->transform();

    // Several frames run before the check because a turn added to the previous frame's result
    // would grow, while one added to the animated pose stays the same. Weight 0.5 then gives half
    // of the limited angle, 35 degrees.
    world.RunFrames(3);
    EXPECT_EQ(neck.localRotation(), Quaternion::Euler(0.0f, 70.0f, 0.0f)) << "90 degrees away, held at the 70 degree limit";
    weight = 0.5f;
    world.RunFrames(3);
    EXPECT_EQ(neck.localRotation(), Quaternion::Euler(0.0f, 35.0f, 0.0f));
    weight = 0.0f;
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(neck.localRotation(), Quaternion::identity) << "back to the animated pose";
}
