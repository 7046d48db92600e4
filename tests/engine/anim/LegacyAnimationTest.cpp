/*
 * Drives the Animation component, which plays clips by name without a controller, and reads the
 * outcome from one animated value, the holder's x scale. The select clip runs from 1 to 2 in 0.5
 * seconds, so the expected scale is 1 + 2 * t and each check is really a check of the playback
 * time. Most tests step the world in frames of 1/60 second, while the cross-fade test advances the
 * component itself by exact amounts.
 */
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class LegacyAnimation : public animtest::AnimTest {
protected:
    // A tank holder whose "Tank_Select" pop scales it from 1 to 2 in half a second.
    Animation& Holder(bool playAutomatically = false) {
        AnimationClip& select = Clip("Tank_Select", 0.5f);
        select.SetCurve("", "", "localScale.x", animtest::Line(0.0f, 1.0f, 0.5f, 2.0f));
        holder = GameObject::Create("Holder");
        // The object is inactive while the component is set up, so the clip and playAutomatically
        // are in place by the time activation enables it. Otherwise automatic play would be
        // decided before the fields were set.
        holder->SetActive(false);
        Animation* animation = holder->AddComponent<Animation>();
        animation->clip = AssetRef<AnimationClip>(&select);
        animation->playAutomatically = playAutomatically;
        holder->SetActive(true);
        return *animation;
    }

    [[nodiscard]] float ScaleX() const { return holder->transform()->localScale().x; }

    GameObject* holder = nullptr;
};

} // namespace

TEST_F(LegacyAnimation, OnceClipPlaysToItsLastFrameAndStops) {
    Animation& animation = Holder();
    EXPECT_FALSE(animation.isPlaying());
    ASSERT_TRUE(animation.Play("Tank_Select"));
    // 15 frames are 0.25 seconds, half of the clip, hence 1.5. The next 30 frames run well past
    // the end at 0.5 seconds.
    world.RunFrames(15);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-4f);
    EXPECT_TRUE(animation.IsPlaying("Tank_Select"));
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f) << "the end pose stays";
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(animation["Tank_Select"]->time, 0.0f) << "rewound for the next Play";
}

TEST_F(LegacyAnimation, PlayGoesOnFromWhereItIsAndStopRewinds) {
    Animation& animation = Holder();
    animation.Play();
    world.RunFrames(15);
    animation.Play();
    world.RunFrames(6);
    // Two runs of 15 and 6 frames add up to 0.35 seconds, giving 1.7. After Stop the count begins
    // at zero again, and 6 frames give only 1.2.
    EXPECT_NEAR(ScaleX(), 1.7f, 1e-4f) << "Play did not restart it";
    animation.Stop();
    animation.Play();
    world.RunFrames(6);
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-4f);
}

TEST_F(LegacyAnimation, FrozenStateShowsTheChosenTime) {
    Animation& animation = Holder();
    animation.Play("Tank_Select");
    AnimationState& state = *animation["Tank_Select"];
    // With speed 0 the playback time stays where it is put, yet the pose is still written: 0.125
    // seconds gives 1 + 2 * 0.125 = 1.25. The state goes on counting as playing.
    state.speed = 0.0f;
    state.time = 0.125f;
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.25f);
}

TEST_F(LegacyAnimation, PlayAutomaticallyRestartsTheDefaultClipWhenShownAgain) {
    Animation& animation = Holder(true);
    world.RunFrames(15);
    EXPECT_TRUE(animation.isPlaying());
    holder->SetActive(false);
    holder->SetActive(true);
    world.RunFrames(6);
    // 0.1 seconds after being shown again the scale is 1.2. Going on from the earlier 0.25 seconds
    // would have given 1.7.
    EXPECT_NEAR(ScaleX(), 1.2f, 1e-4f);
}

TEST_F(LegacyAnimation, CrossFadeBlendsIntoTheNewClipAndStopsTheOld) {
    Animation& animation = Holder();
    AnimationClip& shoot = Clip("Tank_merge_shoot", 1.0f, WrapMode::Loop);
    shoot.SetCurve("", "", "localScale.x", animtest::Line(0.0f, 4.0f, 1.0f, 4.0f));
    animation.AddClip(&shoot, "Tank_merge_shoot");
    EXPECT_EQ(animation.GetClip("Tank_merge_shoot"), &shoot);
    // ClampForever keeps the old clip alive and holding 2 after its end. A Once clip stops there,
    // and the fade would have nothing to blend from.
    animation["Tank_Select"]->wrapMode = WrapMode::ClampForever;
    animation.Play("Tank_Select");
    animation.Advance(0.5f);
    ASSERT_FLOAT_EQ(ScaleX(), 2.0f);
    animation.CrossFade("Tank_merge_shoot", 0.5f);
    // Half of the 0.5 second fade gives equal weights: 0.5 * 2 + 0.5 * 4 = 3. The new curve is
    // flat at 4, so its own playback time does not affect the sum.
    animation.Advance(0.25f);
    EXPECT_FLOAT_EQ(ScaleX(), 3.0f) << "half of the hold at 2 and half of the new 4";
    animation.Advance(0.25f);
    EXPECT_FALSE(animation.IsPlaying("Tank_Select"));
    EXPECT_TRUE(animation.IsPlaying("Tank_merge_shoot"));
    EXPECT_FLOAT_EQ(ScaleX(), 4.0f);
    animation.RemoveClip("Tank_merge_shoot");
    EXPECT_EQ(animation.GetClip("Tank_merge_shoot"), nullptr);
    EXPECT_FALSE(animation.Play("Tank_merge_shoot"));
}

TEST_F(LegacyAnimation, EventsFireOnEveryLoop) {
    Animation& animation = Holder();
    AnimationClip& arrow = Clip("Arrow", 0.5f, WrapMode::Loop);
    arrow.AddEvent(Event(0.25f, "Blink"));
    animation.AddClip(&arrow, "Arrow");
    auto* events = holder->AddComponent<animtest::EventLog>();
    events->Listen("Blink");
    animation.Play("Arrow");
    // 60 frames cover two loops of 0.5 seconds, so the event at 0.25 is passed at 0.25 and again
    // at 0.75.
    world.RunFrames(60);
    EXPECT_EQ(events->Count("Blink"), 2);
}
