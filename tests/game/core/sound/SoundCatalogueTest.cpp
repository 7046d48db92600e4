/*
 * Tests the sound catalogue with records built by hand from synthesised clips, and then with the
 * template shipped in the content folder. A request names a kind and an owner and gets a source
 * set up from the matching record, or one without a clip; the tests follow what the source carries
 * and how long it lives as world time passes. The fixture owns the clips, and the records refer to
 * them. Stderr logging and the folder roots are shared by the process, so what a test changes
 * there is put back at its end. The last test covers the reload loop of the pistol.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/Template.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/ReloadPistolsound.h"
#include "game/core/sound/SoundClipFolder.h"

namespace {

using Kind = AudioManager::SoundTypes;

// Equal start and end frequencies give a steady tone. At 8000 samples a second the clips stay
// small: 0.05 s is 400 samples.
std::unique_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds, float hz) {
    engine::ClipSynthSettings settings;
    settings.startFrequency = settings.endFrequency = hz;
    settings.durationSeconds = seconds;
    settings.sampleRate = 8000;
    return engine::ClipSynth::MakeClip(name, settings);
}

class SoundCatalogue : public testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        // The world member is constructed before SetUp runs, so these objects already have a world
        // to live in.
        manager = engine::GameObject::Create("Sound")->AddComponent<AudioManager>();
        owner = engine::GameObject::Create("Tank");
        // The lengths matter where a source is removed along with its clip: one second is well
        // beyond the 0.1 s of a throttled source.
        shot = MakeClip("shot", 1.0f, 300.0f);
        boom = MakeClip("boom", 0.5f, 200.0f);
        tick = MakeClip("tick", 0.2f, 900.0f);
    }
    void TearDown() override { engine::Debug::SetStderrEnabled(true); }

    // An empty clip list is allowed and gives a record with nothing to play. Use the returned
    // reference before adding another record, since the list may move its elements as it grows.
    AudioManager::Sounds& AddRecord(Kind kind, std::vector<engine::AudioClip*> clips, float volume = 0.8f) {
        AudioManager::Sounds record;
        record.soundID = kind;
        record.volume = volume;
        for (engine::AudioClip* clip : clips) record.audioClips.emplace_back(clip);
        manager->soundsList.push_back(record);
        return manager->soundsList.back();
    }

    engine::World world;
    AudioManager* manager = nullptr;
    engine::GameObject* owner = nullptr;
    std::unique_ptr<engine::AudioClip> shot, boom, tick;
};

TEST_F(SoundCatalogue, ThrottledRequestIsSilentAndGoneAfterTheThrottleWindow) {
    manager->limitAmountOfSounds = true;
    AddRecord(Kind::HeroFireGun, {shot.get()}, 0.7f);
    // No world time passes between the two requests, so the second falls inside the throttle
    // window of the first.
    engine::AudioSource* first = manager->GetAudioSourceByType(Kind::HeroFireGun, owner, true);
    engine::AudioSource* second = manager->GetAudioSourceByType(Kind::HeroFireGun, owner, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->clip.Get(), shot.get());
    EXPECT_FLOAT_EQ(first->volume, 0.7f);
    // A throttled caller still gets a source, not null, so it can go on setting it up; there is
    // just no clip and no volume.
    EXPECT_EQ(second->clip.Get(), nullptr);
    EXPECT_EQ(second->volume, 0.0f);
    EXPECT_FALSE(second->playOnAwake);

    // Handles are taken while both sources are alive, because the raw pointers dangle once the
    // world removes them.
    const engine::Ref<engine::AudioSource> audible(first), silent(second);
    // 0.15 s lies between the two lifetimes, 0.1 s for the silent source and 1.0 s for the clip.
    // The next run brings the total to 1.15 s, past both.
    world.RunSeconds(0.15f);
    EXPECT_TRUE(silent.IsNull()) << "a throttled source with destroy lasts 0.1 s";
    EXPECT_FALSE(audible.IsNull()) << "the audible one lasts its clip's length";
    world.RunSeconds(1.0f);
    EXPECT_TRUE(audible.IsNull());

    engine::AudioSource* later = manager->GetAudioSourceByType(Kind::HeroFireGun, owner, false);
    EXPECT_EQ(later->clip.Get(), shot.get()) << "after the window requests are audible again";
}

// A source asked for with destroy never stays for good, even with nothing to play.
TEST_F(SoundCatalogue, ASourceWithoutAClipIsRemovedLikeASilentOne) {
    AddRecord(Kind::HouseFall, {});
    for (const Kind kind : {Kind::HouseFall, Kind::MergeBuy}) { // a record without a clip; a kind without a record
        SCOPED_TRACE(std::string(AudioManager::SoundTypeName(kind)));
        const engine::Ref<engine::AudioSource> source(manager->GetAudioSourceByType(kind, owner, true));
        ASSERT_FALSE(source.IsNull());
        EXPECT_EQ(source->clip.Get(), nullptr);
        const engine::Ref<engine::AudioSource> kept(manager->GetAudioSourceByType(kind, owner, false));
        world.RunSeconds(0.15f);
        EXPECT_TRUE(source.IsNull());
        EXPECT_FALSE(kept.IsNull()) << "without destroy the caller keeps it";
    }
}

TEST_F(SoundCatalogue, WithoutTheThrottleEveryRequestIsConfigured) {
    AddRecord(Kind::TankFireGun, {boom.get()});
    // A time far ahead of the world's clock: as the limit is not switched on here, it must not
    // hold back any request.
    manager->lastSound = 1000.0f;
    for (int i = 0; i < 3; ++i) {
        const engine::AudioSource* source = manager->GetAudioSourceByType(Kind::TankFireGun, owner, false);
        EXPECT_EQ(source->clip.Get(), boom.get()) << "request " << i;
    }
}

TEST_F(SoundCatalogue, LastMatchingRecordDecides) {
    AddRecord(Kind::HeroReload, {shot.get()}, 0.3f);
    AddRecord(Kind::TankEngine, {tick.get()}, 0.5f);
    // Taken from the last add, so no later record can move the one it refers to. The fields set
    // below count because the manager reads the record when a source is requested.
    AudioManager::Sounds& last = AddRecord(Kind::HeroReload, {boom.get()}, 0.9f);
    last.loop = true;
    last.spatialBlend = 1.0f;
    last.volumeRolloff = engine::AudioRolloffMode::Linear;
    last.minDistance = 4.0f;
    last.maxDistance = 40.0f;
    last.pitch = 1.5f;

    const engine::AudioSource* source = manager->GetAudioSourceByType(Kind::HeroReload, owner, false);
    // The result comes from the third record as a whole: neither the clip nor the 0.3 volume of
    // the first HeroReload record shows through.
    EXPECT_EQ(source->clip.Get(), boom.get());
    EXPECT_FLOAT_EQ(source->volume, 0.9f);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->minDistance, 4.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 40.0f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);

    const engine::AudioSource* unlisted = manager->GetAudioSourceByType(Kind::Music, owner, false);
    EXPECT_EQ(unlisted->clip.Get(), nullptr) << "a kind without a record gets an unconfigured source";
}

TEST_F(SoundCatalogue, OneClipDrawsNoRandomValueAndSeveralClipsAreAllDrawn) {
    AddRecord(Kind::MenuFlip, {tick.get()});
    AddRecord(Kind::HeroHitImpact1, {shot.get(), boom.get(), tick.get()});
    engine::Random::InitState(7);
    const engine::RandomState before = engine::Random::GetState();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->GetAudioSourceByType(Kind::MenuFlip, owner, false)->clip.Get(), tick.get());
    // An unchanged state proves that a single clip is taken without a draw, so such sounds do not
    // shift the random sequence for other users.
    EXPECT_EQ(engine::Random::GetState(), before);

    std::set<const engine::AudioClip*> drawn;
    // The seed is fixed, so these draws repeat from run to run. If they are even, the chance that
    // one of three clips is left out of 60 is about 3 * (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) drawn.insert(manager->GetAudioSourceByType(Kind::HeroHitImpact1, owner, false)->clip.Get());
    EXPECT_EQ(drawn, (std::set<const engine::AudioClip*>{shot.get(), boom.get(), tick.get()}));
}

TEST_F(SoundCatalogue, SoundToggleMutesTheMasterAndDroneSnapshotBlendsIn) {
    auto mixer = std::make_unique<engine::AudioMixer>("Mixer");
    engine::AudioMixerGroup* music = mixer->AddGroup("Music");
    // SetVolume reaches the master through this exposed name, and the checks below read it back
    // the same way.
    ASSERT_TRUE(mixer->ExposeParameter("volumeMaster", *mixer->master()));
    mixer->AddSnapshot("Standart");
    mixer->AddSnapshot("Drone")->SetVolume(*music, -12.0f);
    manager->audioMixer = engine::AssetRef<engine::AudioMixer>(mixer.get());
    // The record holds the group's name; it becomes a pointer to the group when a source is
    // requested.
    AddRecord(Kind::Music, {tick.get()}).mixerGroup = "Music";

    manager->SetVolume(false);
    EXPECT_EQ(mixer->GetFloat("volumeMaster"), AudioManager::MutedDecibels);
    manager->SetVolume(true);
    // 0 dB leaves the level unchanged, so this is full volume.
    EXPECT_EQ(mixer->GetFloat("volumeMaster"), 0.0f);

    EXPECT_EQ(manager->GetAudioSourceByType(Kind::Music, owner, false)->outputAudioMixerGroup.Get(), music);
    manager->ChangeSnapShot(AudioManager::AudioSnapShots::Drone);
    // The blend has to be over within 0.2 s: the comparison below wants the whole -12 dB and would
    // fail halfway.
    world.RunSeconds(0.2f);
    EXPECT_EQ(mixer->currentSnapshot()->name(), "Drone");
    EXPECT_FLOAT_EQ(mixer->GroupVolume(*music), -12.0f);
}

TEST_F(SoundCatalogue, LaterCopyHandsOverItsThrottleAndRemovesItself) {
    // Configured while detached, so the copy has its limit and a record before it enters the scene
    // and meets the first manager.
    auto levelCopy = engine::GameObject::CreateDetached("LevelSound");
    AudioManager* copy = levelCopy->AddComponent<AudioManager>();
    copy->limitAmountOfSounds = true;
    copy->soundsList.emplace_back();
    const engine::Ref<AudioManager> copyRef(copy);
    engine::GameObject::AttachToScene(std::move(levelCopy));
    world.RunFrames(1);
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(copyRef.IsNull());
    EXPECT_TRUE(manager->limitAmountOfSounds);
    EXPECT_TRUE(manager->soundsList.empty()) << "the copy's records are not used";
}

TEST(SoundTypeLabels, SpaceGoesBeforeCapitalsThatFollowOtherCharacters) {
    // A capital gets a space unless it comes first or follows another capital. So UISpawn stays
    // whole, as S follows I, while No3D becomes "No3 D" because a digit is not a capital, and the
    // underscore in Map_ counts as an ordinary character too.
    const std::vector<std::pair<Kind, std::string>> cases = {
        {Kind::HeroFireGun, "Hero Fire Gun"},
        {Kind::HeroHitImpact1, "Hero Hit Impact1"},
        {Kind::TankExplosionNo3D, "Tank Explosion No3 D"},
        {Kind::UISpawn, "UISpawn"},
        {Kind::WorldMap_SelectPlayer, "World Map_ Select Player"},
        {Kind::Music, "Music"},
    };
    for (const auto& [kind, label] : cases) EXPECT_EQ(AudioManager::InspectorName(AudioManager::SoundTypeName(kind)), label);
}

// The catalogue shipped in content: one record per kind, each with a clip and a mixer group.
class ShippedSoundCatalogue : public testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps test runs at the same time from writing to and deleting each
        // other's folder.
        clips = std::filesystem::temp_directory_path() / ("tankwar-clips-" + std::to_string(::getpid()));
        for (int i = 0; i < AudioManager::SoundTypesCount; ++i) {
            const std::string name(AudioManager::SoundTypeName(static_cast<Kind>(i)));
            std::filesystem::create_directories(clips / "Audio");
            // The file name is the kind's name, so a clip exists for each kind without the real
            // recordings.
            ASSERT_TRUE(engine::WavFile::Write(clips / "Audio" / (name + ".wav"), *MakeClip(name, 0.05f, 400.0f)));
        }
        SoundClipFolder::SetRoot(clips);
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
        // Comes before the test loads the template, whose data has to be turned into components
        // such as AudioManager.
        RegisterCoreComponents();
    }
    void TearDown() override {
        // The roots are reset before the folder goes, so they never name a deleted one. The world
        // is local to the test body and is gone by then.
        SoundClipFolder::SetRoot({});
        engine::ContentFolder::SetRoot({});
        std::filesystem::remove_all(clips);
        engine::Debug::SetStderrEnabled(true);
    }

    std::filesystem::path clips;
};

TEST_F(ShippedSoundCatalogue, EveryKindHasOneRecordWithAClipAndAGroup) {
    engine::World world;
    engine::ContentResources::Install();
    const auto* catalogue = engine::Resources::Load<engine::Template>("Core/AudioManager");
    ASSERT_NE(catalogue, nullptr);
    const AudioManager* manager = catalogue->root().GetComponent<AudioManager>();
    ASSERT_NE(manager, nullptr);
    const engine::AudioMixer* mixer = manager->AudioMixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->GetFloat("volumeMaster").has_value());
    EXPECT_NE(mixer->FindSnapshot(manager->snapshotStandart), nullptr);
    EXPECT_NE(mixer->FindSnapshot(manager->snapshotDrone), nullptr);

    std::vector<int> recordsPerKind(AudioManager::SoundTypesCount, 0);
    for (const AudioManager::Sounds& record : manager->soundsList) {
        const int kind = static_cast<int>(record.soundID);
        // Must stop the test on failure, since the value is the index into the counters on the
        // next line.
        ASSERT_TRUE(kind >= 0 && kind < AudioManager::SoundTypesCount);
        ++recordsPerKind[static_cast<std::size_t>(kind)];
        // Also fatal: front() on an empty list would be undefined.
        ASSERT_EQ(record.audioClips.size(), 1u) << record.name;
        EXPECT_NE(record.audioClips.front().Get(), nullptr) << record.name;
        EXPECT_NE(mixer->FindGroup(record.mixerGroup), nullptr) << record.name;
    }
    // Exactly one catches both a forgotten kind, with 0, and a doubled one, with 2, where the last
    // record would silently win.
    for (int kind = 0; kind < AudioManager::SoundTypesCount; ++kind)
        EXPECT_EQ(recordsPerKind[static_cast<std::size_t>(kind)], 1) << AudioManager::SoundTypeName(static_cast<Kind>(kind));
}

} // namespace

// In a pistol scene a reload that starts again without a stop takes over the one loop, and the
// stop ends it: no looping source is left behind.
TEST(PistolReloadSound, ARestartedReloadKeepsOneLoopAndTheStopEndsIt) {
    engine::Debug::SetStderrEnabled(false);
    engine::World world;
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Level_5 (b)", 1, "", {}});
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    // A frame passes so that the load is done before the hero is created.
    world.RunFrames(1);
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    auto* sound = hero->AddComponent<ReloadPistolsound>();
    sound->startReloadSound();
    sound->startReloadSound();
    // Counted after a frame, so that a source dropped by the second start has time to go.
    world.RunFrames(1);
    const std::vector<engine::AudioSource*> looping = hero->GetComponents<engine::AudioSource>();
    ASSERT_EQ(looping.size(), 1u);
    EXPECT_TRUE(looping[0]->loop);
    EXPECT_EQ(sound->_as.Get(), looping[0]);

    sound->stopReloadSound();
    world.RunFrames(1);
    // Sources may remain on the hero after the stop, but none of them may loop.
    for (const engine::AudioSource* source : hero->GetComponents<engine::AudioSource>()) EXPECT_FALSE(source->loop);
    EXPECT_TRUE(sound->_as.IsNull());
    engine::Debug::SetStderrEnabled(true);
}
