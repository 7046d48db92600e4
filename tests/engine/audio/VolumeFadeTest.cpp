/*
 * Runs volume tweens on a source through world time and checks their end value and lifetime.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class VolumeFade : public AudioWorld {};

TEST_F(VolumeFade, FadeReachesAClampedVolumeAndDiesWithItsSource) {
    AudioSource* music = Source("music");
    music->volume = 0.2f;
    (void)DOFade(music, 1.5f, 0.2f).SetEase(Ease::Linear);
    // Half of the 0.2 s has passed: 0.6 is midway from 0.2 to 1, so the target is clamped before
    // the tween starts, not the volume along the way.
    world.RunSeconds(0.1f);
    EXPECT_NEAR(music->volume, 0.6f, 0.01f);
    world.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(music->volume, 1.0f) << "volumes end at 1";

    (void)DOFade(music, 0.0f, 1.0f);
    Object::Destroy(music->gameObject());
    world.RunSeconds(0.1f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_TRUE(DOFade(static_cast<AudioSource*>(nullptr), 0.0f, 1.0f).IsNull());
}

} // namespace
