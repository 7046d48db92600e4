/*
 * Exercises mixer groups, snapshots and exposed parameters, first through the parameter values and
 * then through the gain that reaches the backend. A transition moves the group volumes in decibels
 * over real time as the world runs. A value set through an exposed parameter takes precedence over
 * the snapshots until it is cleared. The last test follows the full chain, where source volume,
 * group, parent group and listener are multiplied into one linear gain.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The shape of the game's mixer: Master with the game's sounds under "Other", a sound-toggle
// parameter on Master and the merge board's on Other, and a drone snapshot that ducks them.
class MixerBlend : public AudioWorld {
protected:
    // The base setup comes first, since it installs the readable backend and the log collector.
    void SetUp() override {
        AudioWorld::SetUp();
        other = mixer.AddGroup("Other");
        ASSERT_TRUE(mixer.ExposeParameter("volumeMaster", *mixer.master()));
        ASSERT_TRUE(mixer.ExposeParameter("volumeOther", *other));
        // The first snapshot added is the one in effect, so the order of these two matters.
        // Standart sets no volumes, which leaves both groups at 0 dB.
        standart = mixer.AddSnapshot("Standart");
        drone = mixer.AddSnapshot("Drone");
        ASSERT_TRUE(drone->SetVolume(*mixer.master(), -10.0f));
        ASSERT_TRUE(drone->SetVolume(*other, -80.0f));
    }

    // The fallback of 999 lies far from the decibel values expected here, so a parameter that
    // cannot be read fails the check instead of passing as a plausible volume.
    float Param(const char* name) const { return mixer.GetFloat(name).value_or(999.0f); }

    AudioMixer mixer{"Game"};
    AudioMixerGroup* other = nullptr;
    AudioMixerSnapshot* standart = nullptr;
    AudioMixerSnapshot* drone = nullptr;
};

TEST_F(MixerBlend, SnapshotBlendIsLinearInDecibelsOnRealTime) {
    EXPECT_EQ(mixer.currentSnapshot(), standart) << "the first snapshot is in effect";
    EXPECT_FLOAT_EQ(Param("volumeOther"), 0.0f);

    drone->TransitionTo(1.0f);
    Time::SetTimeScale(0.0f); // a paused game still finishes the blend
    // Half of the one-second blend puts each group halfway in decibels: 0 to -10 gives -5, and 0
    // to -80 gives -40.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(mixer.isTransitioning());
    EXPECT_NEAR(Param("volumeMaster"), -5.0f, 1e-4f);
    EXPECT_NEAR(Param("volumeOther"), -40.0f, 1e-3f);

    world.RunSeconds(0.5f);
    EXPECT_FALSE(mixer.isTransitioning());
    EXPECT_FLOAT_EQ(Param("volumeMaster"), -10.0f);
    EXPECT_FLOAT_EQ(Param("volumeOther"), -80.0f);
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Param("volumeOther"), -80.0f) << "nothing moves after the blend";
}

TEST_F(MixerBlend, BlendBackStartsFromWhereTheLastOneWas) {
    drone->TransitionTo(1.0f);
    world.RunSeconds(0.5f);
    standart->TransitionTo(0.1f);
    // The target becomes the current snapshot as soon as the transition is asked for, even though
    // the volumes have not moved yet.
    EXPECT_EQ(mixer.currentSnapshot(), standart);
    EXPECT_NEAR(Param("volumeOther"), -40.0f, 1e-3f) << "a new blend does not jump";
    world.RunFrames(3); // 0.05 s
    // The new blend starts at -40 and lasts 0.1 seconds, so 0.05 seconds is half of the way back
    // to 0, which is -20.
    EXPECT_NEAR(Param("volumeOther"), -20.0f, 1e-3f);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(Param("volumeOther"), 0.0f);

    drone->TransitionTo(0.0f);
    // No frame runs between the call and this check, so a zero-length transition must write the
    // volumes itself.
    EXPECT_FLOAT_EQ(Param("volumeOther"), -80.0f) << "zero seconds is at once";
}

TEST_F(MixerBlend, ExposedParameterHoldsItsGroupAgainstSnapshotsUntilCleared) {
    EXPECT_TRUE(mixer.SetFloat("volumeOther", -20.0f));
    drone->TransitionTo(0.5f);
    world.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Param("volumeOther"), -20.0f);
    EXPECT_NEAR(Param("volumeMaster"), -5.0f, 1e-3f) << "other groups still follow the blend";
    EXPECT_TRUE(mixer.ClearFloat("volumeOther"));
    // The blend kept running underneath the held value. Halfway through 0.5 seconds it stands at
    // -40, and clearing the parameter shows that value without another frame.
    EXPECT_NEAR(Param("volumeOther"), -40.0f, 1e-3f);

    // A value below the range is accepted and clamped, while NaN and an unknown name are refused
    // with false.
    EXPECT_TRUE(mixer.SetFloat("volumeMaster", -200.0f));
    EXPECT_FLOAT_EQ(Param("volumeMaster"), AudioMixer::MinDecibels) << "clamped to the fader's range";
    EXPECT_FALSE(mixer.SetFloat("volumeMaster", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer.SetFloat("volumeMusic", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("volumeMusic").has_value());
    EXPECT_FALSE(problems.empty()) << "the unknown parameter was reported";
}

TEST_F(MixerBlend, MasterParameterScalesEffectiveGainDownToSilence) {
    auto clip = Clip("engine", 1.0f);
    AudioSource* source = Source("tank");
    source->clip = clip.get();
    source->loop = true;
    source->volume = 0.5f;
    source->outputAudioMixerGroup = other;
    source->Play();
    world.Step(1.0f / 60.0f);
    ASSERT_NE(backend->FindVoice(*source), nullptr);
    EXPECT_FLOAT_EQ(backend->FindVoice(*source)->gain, 0.5f);

    const struct {
        float masterDecibels;
        // A gain is 0.5 * 10^(dB / 20): -20 dB gives 0.5 * 0.1 = 0.05. The formula would still
        // give 0.00005 at -80 dB, but the bottom of the range has to be complete silence. The last
        // row puts Master back to 0 dB, which the listener check below relies on.
        float gain;
    } cases[] = {{-6.0206f, 0.25f}, {-20.0f, 0.05f}, {-79.9f, 0.5f * 1.0116e-4f}, {-80.0f, 0.0f}, {0.0f, 0.5f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("volumeMaster", c.masterDecibels));
        world.Step(1.0f / 60.0f);
        // The tolerance shrinks with the expected gain, so the tiny value at -79.9 dB is still
        // tested closely. At -80 dB just 1e-7 is left, enough to tell silence from a faint sound.
        EXPECT_NEAR(backend->FindVoice(*source)->gain, c.gain, c.gain * 1e-3f + 1e-7f) << c.masterDecibels << " dB";
        EXPECT_FLOAT_EQ(world.GetSubsystem<AudioSystem>().EffectiveGain(*source), backend->FindVoice(*source)->gain);
    }

    AudioListener::SetVolume(0.5f);
    mixer.SetFloat("volumeOther", -6.0206f);
    world.Step(1.0f / 60.0f);
    EXPECT_NEAR(backend->FindVoice(*source)->gain, 0.5f * 0.5f * 0.5f, 1e-4f) << "group, parent and listener multiply";
    source->mute = true;
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(backend->FindVoice(*source)->gain, 0.0f);
}

} // namespace
