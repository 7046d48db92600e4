/*
 * Follows AudioSource playback through time by running the world and reading the voices the
 * backend was handed. Calls such as Play, Pause and SetTime change the source at once, while the
 * backend's view is updated as the world steps, so a step comes before a backend check. Together
 * the tests cover when a sound ends, what holds its position, and how activation and destruction
 * of the object start and stop it. Clip lengths are chosen so that the checks fall a few frames to
 * either side of an ending.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Adds nothing to AudioWorld and exists to give these tests their own suite name.
class SourcePlayback : public AudioWorld {};

TEST_F(SourcePlayback, OneShotEndsAfterItsClipLength) {
    auto shot = Clip("shot", 0.5f);
    AudioSource* source = Source("gun");
    source->PlayOneShot(shot.get(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.45f);
    // An assertion rather than an expectation, because the lines below index the first voice.
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_TRUE(backend->voices()[0].oneShot);
    EXPECT_FLOAT_EQ(backend->voices()[0].gain, 0.5f);
    EXPECT_NEAR(backend->voices()[0].positionSeconds, 0.45, 1e-4);

    world.RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_FALSE(backend->IsSounding(*shot));
}

TEST_F(SourcePlayback, OneShotsStackAndPitchShortensThem) {
    auto shot = Clip("shot", 0.6f);
    AudioSource* source = Source("gun");
    // At pitch 2 a 0.6 second clip lasts 0.3 seconds. The first shot ends at 0.3 and the second,
    // begun at 0.1, ends at 0.4. The checks fall at about 0.12, 0.32 and 0.42 seconds and find
    // two, one and no voices.
    source->pitch = 2.0f;
    source->PlayOneShot(shot.get());
    world.RunSeconds(0.1f);
    source->PlayOneShot(shot.get());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(backend->voices().size(), 2u);
    world.RunSeconds(0.2f); // the first ends 0.3 s after it began
    EXPECT_EQ(backend->voices().size(), 1u);
    world.RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourcePlayback, ClipEndsUnlessLoopedAndTimeIgnoresTheTimeScale) {
    auto music = Clip("music", 1.0f);
    AudioSource* source = Source("radio");
    source->clip = music.get();
    source->Play();
    Time::SetTimeScale(0.0f);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f) << "sound runs on real time";
    // 0.5 and 0.6 seconds add up to 1.1, past the end of the one-second clip, so the source has
    // stopped and its time is back at 0.
    world.RunSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->loop = true;
    source->SetTime(0.75f); // stopped: where the next Play starts
    source->Play();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Playback begins at 0.75 and runs for 0.5 seconds, and 1.25 wraps to 0.25 in the one-second
    // loop.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);

    const std::uint32_t seeks = backend->FindVoice(*source)->seekCount;
    source->SetTime(0.1f);
    world.Step(1.0f / 60.0f);
    EXPECT_NE(backend->FindVoice(*source)->seekCount, seeks) << "backends resync after a jump";
}

TEST_F(SourcePlayback, PausesHoldThePosition) {
    auto music = Clip("music", 2.0f);
    AudioSource* source = Source("radio");
    source->clip = music.get();
    source->Play();
    world.RunSeconds(0.5f);
    source->Pause();
    world.RunSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
    // A paused source keeps its voice in the backend, marked as paused, although isPlaying is
    // false.
    EXPECT_TRUE(backend->FindVoice(*source)->paused);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    // No frame runs between this and the listener pause, so the position is still 0.5. With the
    // source itself released, the pause seen next must come from the listener.
    source->UnPause();

    AudioListener::SetPause(true);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(backend->FindVoice(*source)->paused);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    AudioListener::SetPause(false);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
}

TEST_F(SourcePlayback, EnablingPlaysOnAwakeAndDisablingOrDestroyingStops) {
    auto engineLoop = Clip("engine", 1.0f);
    GameObject* tank = GameObject::Create("tank");
    // Keeping the object inactive lets the clip and loop flag be set before the source is enabled,
    // which is the moment playOnAwake takes effect.
    tank->SetActive(false);
    auto* source = tank->AddComponent<AudioSource>();
    source->clip = engineLoop.get();
    source->loop = true;
    tank->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake is on by default";

    tank->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on a source whose object is inactive starts nothing and leaves a message in the log
    // that the fixture collects.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(problems.empty()) << "playing a disabled source is reported";
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(backend->voices().empty());

    tank->SetActive(true);
    world.Step(1.0f / 60.0f);
    // Activating the object again triggers playOnAwake a second time, and one voice shows that the
    // earlier one was not kept beside it.
    EXPECT_EQ(backend->voices().size(), 1u);
    Object::Destroy(tank);
    // The frames after Destroy give the world time to carry out the removal and the audio system
    // time to drop the looping voice, which would not end by itself.
    world.RunFrames(2);
    EXPECT_TRUE(backend->voices().empty());
}

} // namespace
