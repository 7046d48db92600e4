#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameManager.h"
#include "game/core/sound/AudioManager.h"

using State = GameManager::GameState;

// The level music: silent until the first alarm of a level, then at its catalogue volume; faded
// out by 0.2 a second at the win; silenced at once for an interstitial. The same frame step
// counts the play time on the profile.
TEST(LevelMusic, SilentUntilTheFirstAlarmThenFadedAtTheWin) {
    servicestest::LogLines log;
    engine::World world;
    engine::ClipSynthSettings tone;
    tone.durationSeconds = 2.0f;
    tone.sampleRate = 8000;
    const std::unique_ptr<engine::AudioClip> clip = engine::ClipSynth::MakeClip("music", tone);
    auto* sounds = engine::GameObject::Create("Sound")->AddComponent<AudioManager>();
    AudioManager::Sounds record;
    record.soundID = AudioManager::SoundTypes::Music;
    record.volume = 0.8f;
    record.loop = true;
    record.playOnAwake = true;
    record.audioClips.emplace_back(clip.get());
    sounds->soundsList.push_back(record);
    MainValues& profile = *MainValues::SetMv(std::make_unique<MainValues>());
    auto* core = engine::GameObject::Create("Core");
    core->AddComponent<AnalyticsSend>();
    GameManager* manager = core->AddComponent<GameManager>();
    world.RunFrames(1);

    engine::AudioSource* music = manager->music().music.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isPlaying()) << "stopped until the first alarm";
    EXPECT_FLOAT_EQ(manager->music().musicMaxVolume, 0.8f);

    engine::ScopedSubscription enemy(GameManager::FirstShoot(), [] {});
    GameManager::SetGameState(State::InGame);
    manager->FirstPlayerShoot();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    manager->StopMusic(); // an interstitial starts
    EXPECT_EQ(music->volume, 0.0f);

    manager->ResetLevelState(); // the next level
    GameManager::SetGameState(State::InGame);
    manager->FirstPlayerShoot();
    EXPECT_FLOAT_EQ(music->volume, 0.8f) << "every level starts the music again at the first alarm";
    const float playedBefore = profile.globalTimer;
    manager->NextLevel();
    world.RunSeconds(1.0f);
    EXPECT_NEAR(music->volume, 0.6f, 0.01f);
    EXPECT_NEAR(profile.globalTimer - playedBefore, 1.0f, 0.02f);
    world.RunSeconds(3.5f);
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_FALSE(manager->music().isMusicFade) << "the fade ends below 0.01";
}
