/*
 * Checks how a source's distance and side become loudness and stereo position. The first test
 * calls the attenuation function directly; the other two play a looping clip, step the world and
 * read gain and pan from the backend's voice for that source. The step carries changes into the
 * voice, so a new blend, position or listener state has to be followed by a step before it is
 * checked.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"

using namespace engine;

namespace {

class SpatialRolloff : public AudioWorld {};

TEST_F(SpatialRolloff, AttenuationAtAndAroundTheDistances) {
    AudioSource* source = Source("tank");
    // Logarithmic rows follow minDistance / distance, so 2 / 8 gives 0.25, capped at 1 inside
    // minDistance. Linear rows fall from 1 at min to 0 at max: (10 - 6) / (10 - 2) = 0.5.
    const struct {
        AudioRolloffMode mode;
        float minDistance;
        float maxDistance;
        float distance;
        float attenuation;
    } cases[] = {
        {AudioRolloffMode::Logarithmic, 2.0f, 20.0f, 0.0f, 1.0f},
        {AudioRolloffMode::Logarithmic, 2.0f, 20.0f, 2.0f, 1.0f},
        {AudioRolloffMode::Logarithmic, 2.0f, 20.0f, 8.0f, 0.25f},
        {AudioRolloffMode::Logarithmic, 2.0f, 20.0f, 20.0f, 0.1f},
        {AudioRolloffMode::Logarithmic, 2.0f, 20.0f, 500.0f, 0.1f}, // held beyond maxDistance
        {AudioRolloffMode::Logarithmic, 0.0f, 20.0f, 5.0f, 0.0f},
        {AudioRolloffMode::Linear, 2.0f, 10.0f, 2.0f, 1.0f},
        {AudioRolloffMode::Linear, 2.0f, 10.0f, 6.0f, 0.5f},
        {AudioRolloffMode::Linear, 2.0f, 10.0f, 10.0f, 0.0f},
        {AudioRolloffMode::Linear, 2.0f, 10.0f, 50.0f, 0.0f},
        {AudioRolloffMode::Linear, 10.0f, 10.0f, 11.0f, 0.0f}, // no room to fall: silent past min
        {AudioRolloffMode::Custom, 1.0f, 10.0f, 0.0f, 1.0f},    // the default curve: 1 at 0, 0 at max
        {AudioRolloffMode::Custom, 1.0f, 10.0f, 5.0f, 0.5f},
        {AudioRolloffMode::Custom, 1.0f, 10.0f, 30.0f, 0.0f},
    };
    for (const auto& c : cases) {
        source->rolloffMode = c.mode;
        source->minDistance = c.minDistance;
        source->maxDistance = c.maxDistance;
        EXPECT_NEAR(source->DistanceAttenuation(c.distance), c.attenuation, 1e-5f)
            << static_cast<int>(c.mode) << " min " << c.minDistance << " max " << c.maxDistance << " at " << c.distance;
    }
    source->rolloffMode = AudioRolloffMode::Custom;
    // This curve ends at time 0.5 while maxDistance is still 10 from the last row, so distance 10
    // lies past its last key.
    source->customRolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.2f);
    EXPECT_NEAR(source->DistanceAttenuation(10.0f), 0.2f, 1e-5f) << "a copied curve holds its last value";
}

TEST_F(SpatialRolloff, SpatialBlendMixesDistanceAndSideIntoTheVoice) {
    auto clip = Clip("engine", 1.0f);
    GameObject::Create("camera")->AddComponent<AudioListener>();
    AudioSource* source = Source("tank", Vector3(8.0f, 0.0f, 0.0f)); // on the listener's right
    source->clip = clip.get();
    source->loop = true;
    source->minDistance = 2.0f;
    source->maxDistance = 20.0f;
    source->Play();

    // Gain runs from 1 at blend 0 to the attenuation 2 / 8 = 0.25 at blend 1, so blend 0.5 gives
    // 0.5 + 0.5 * 0.25 = 0.625. Pan scales with the blend in the same way.
    const struct {
        float blend;
        float gain;
        float pan;
    } cases[] = {{0.0f, 1.0f, 0.0f}, {1.0f, 0.25f, 1.0f}, {0.5f, 0.625f, 0.5f}};
    for (const auto& c : cases) {
        source->spatialBlend = c.blend;
        world.Step(1.0f / 60.0f);
        const AudioVoice* voice = backend->FindVoice(*source);
        ASSERT_NE(voice, nullptr);
        EXPECT_NEAR(voice->gain, c.gain, 1e-5f) << "blend " << c.blend;
        EXPECT_NEAR(voice->pan, c.pan, 1e-5f) << "blend " << c.blend;
    }

    // Distance 40 is past maxDistance, so attenuation is held at 2 / 20 = 0.1; the blend is still
    // 0.5 from the last row.
    source->transform()->SetPosition(Vector3(0.0f, 0.0f, 40.0f)); // far ahead
    world.Step(1.0f / 60.0f);
    EXPECT_NEAR(backend->FindVoice(*source)->gain, 0.5f + 0.5f * 0.1f, 1e-5f) << "follows the source each frame";
    EXPECT_NEAR(backend->FindVoice(*source)->pan, 0.0f, 1e-5f);
}

TEST_F(SpatialRolloff, TheNewestEnabledListenerHears) {
    auto clip = Clip("engine", 1.0f);
    auto* near = GameObject::Create("drone camera")->AddComponent<AudioListener>();
    GameObject* farObject = GameObject::Create("main camera");
    farObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 100.0f));
    auto* far = farObject->AddComponent<AudioListener>();
    AudioSource* source = Source("tank");
    source->clip = clip.get();
    source->loop = true;
    source->spatialBlend = 1.0f;
    source->Play();

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.GetSubsystem<AudioSystem>().activeListener(), far);
    // Rolloff mode and distances are left at their defaults here, so the 0.01 expected at 100
    // units depends on them.
    EXPECT_NEAR(backend->FindVoice(*source)->gain, 0.01f, 1e-5f);
    far->SetEnabled(false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.GetSubsystem<AudioSystem>().activeListener(), near);
    EXPECT_FLOAT_EQ(backend->FindVoice(*source)->gain, 1.0f);
}

} // namespace
