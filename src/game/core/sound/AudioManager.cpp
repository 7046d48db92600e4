/*
 * Turns a request for a kind of sound into a configured AudioSource on the caller's object.
 * GetAudioSourceByType passes the throttle first, then looks up the record and lets Configure copy
 * its settings, pick a clip and resolve the mixer group. The throttle rests on one shared time,
 * `lastSound`, so a sound of one kind can silence a request for another. SetVolume and
 * ChangeSnapShot act on the mixer asset and not on single sources; when the mixer is missing they
 * log a warning and change nothing.
 */
#include "game/core/sound/AudioManager.h"

#include <array>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/ui/SentenceSpacing.h"

namespace {

// Indexed by the enumeration's value, so the order must match SoundTypes exactly. A new kind needs
// its name here, at the same position, and a higher SoundTypesCount.
constexpr std::array<std::string_view, AudioManager::SoundTypesCount> kSoundTypeNames = {
    "HeroFireGun", "HeroFireGunThree", "HeroFireRocket", "HeroFireLaser", "HeroBulletExplosionImpact",
    "HeroWallBulletImpact", "HeroWallRocketImpact", "HeroHitImpact1", "HeroHitImpact2", "HeroReload",
    "HeroStartAim", "HeroEndAim", "HeroExplosion", "TankFireGun", "TankEngine", "TankExplosion", "TankFireGunThree",
    "TankFireLaser", "FireRocket", "JeepEngineIdle", "JeepEngine", "EnemyRifleFire", "BarrelExplosion", "DroneEngine",
    "DroneFire", "HelicopterEngine", "HelicopterGunFire", "HelicopterFall", "CombatHelicopterEngine",
    "CombatHelicopterGunFire", "RobotLeftStep", "RobotRightStep", "RobotAccumulatesEnergy", "RobotLaserFire",
    "RobotHitHero", "RobotStopFire", "RobotExplosionPrepear", "MenuFlip", "Music", "HouseFall", "MechLeftStep",
    "MechRightStep", "MergeSound", "MergeBuy", "MergeNewTank", "MergeTankShootBase", "HeroHelicopterEngine",
    "BaseCampMusic", "TankExplosionNo3D", "GatesGetBlue", "GatesGetRed", "OpenAttackWindow", "CloseAttackWindow",
    "MergrCameraIn", "MergrCameraOut", "BaseUpgrade", "BaseButtonsClick", "UISpawn", "BuildLoop",
    "WorldMap_SelectPlayer", "WorldMap_Collect", "WorldMap_WindEmbient",
};

// These pin two values inside the list and the last one, so inserting or removing a kind ahead of
// them stops the build before stored scene values change meaning.
static_assert(static_cast<int>(AudioManager::SoundTypes::Music) == 38);
static_assert(static_cast<int>(AudioManager::SoundTypes::BaseCampMusic) == 47);
static_assert(static_cast<int>(AudioManager::SoundTypes::WorldMap_WindEmbient) == AudioManager::SoundTypesCount - 1);

} // namespace

AudioManager* AudioManager::Instance() { return engine::Singleton<AudioManager>::Get(); }

std::string_view AudioManager::SoundTypeName(SoundTypes type) {
    const int index = static_cast<int>(type);
    // Stored data can hold a number outside the enumeration; it gets an empty name and never
    // reaches the array.
    if (index < 0 || index >= SoundTypesCount) return {};
    return kSoundTypeNames[static_cast<std::size_t>(index)];
}

std::string AudioManager::InspectorName(std::string_view typeName) { return SentenceSpacing::AddSpaces(typeName, false); }

void AudioManager::RefreshRecordNames() {
    for (Sounds& record : soundsList) record.name = InspectorName(SoundTypeName(record.soundID));
}

void AudioManager::Awake() {
    // A later catalogue hands its throttle setting to the first; its records are not used.
    if (AudioManager* first = Instance(); first != nullptr && first != this) first->limitAmountOfSounds = limitAmountOfSounds;
    // A duplicate loses only this component, not its game object, and returns before its labels
    // are refreshed.
    if (!engine::Singleton<AudioManager>::ClaimPersistent(*this, engine::DuplicateRemoval::Component)) return;
    RefreshRecordNames();
}

void AudioManager::OnDestroy() { engine::Singleton<AudioManager>::Release(*this); }

engine::AudioSource* AudioManager::GetAudioSourceByType(SoundTypes type, engine::GameObject* owner, bool destroy) {
    if (owner == nullptr) {
        engine::Debug::LogError("AudioManager: a sound of kind " + std::string(SoundTypeName(type)) +
                                " was asked for without an object to attach it to");
        return nullptr;
    }
    const float now = engine::Time::time();
    // A throttled caller still gets a real source, so it can call Play on the result as usual.
    // `lastSound` is not moved here, so a steady stream of requests cannot extend the silence:
    // after a sound at 2.0 s, requests at 2.03 and 2.07 are silent and one at 2.15 is heard.
    if (limitAmountOfSounds && lastSound > now) return SilentSource(*owner, destroy);
    // Updated with the throttle off as well, so switching it on takes the most recent request into
    // account at once.
    lastSound = now + ThrottleSeconds;
    engine::AudioSource* source = owner->AddComponent<engine::AudioSource>();
    const Sounds* chosen = nullptr;
    for (const Sounds& record : soundsList) {
        // No break, so the last matching record wins. The pointer stays valid because the list
        // isn't changed before Configure has used it.
        if (record.soundID == type) chosen = &record;
    }
    if (chosen != nullptr) Configure(*source, *chosen, destroy);
    // Without a clip no length times its end: it goes when a throttled silent source would.
    if (destroy && source->clip.Get() == nullptr) Destroy(source, ThrottleSeconds);
    return source;
}

engine::AudioSource* AudioManager::SilentSource(engine::GameObject& owner, bool destroy) const {
    engine::AudioSource* source = owner.AddComponent<engine::AudioSource>();
    source->volume = 0.0f;
    // With no clip and no automatic start, the source stays silent until the caller acts on it,
    // and the zero volume keeps it so if a clip is assigned later.
    source->playOnAwake = false;
    if (destroy) Destroy(source, ThrottleSeconds);
    return source;
}

void AudioManager::Configure(engine::AudioSource& source, const Sounds& record, bool destroy) const {
    source.playOnAwake = record.playOnAwake;
    source.loop = record.loop;
    source.volume = record.volume;
    source.pitch = record.pitch;
    source.spatialBlend = record.spatialBlend;
    source.rolloffMode = record.volumeRolloff;
    source.minDistance = record.minDistance;
    source.maxDistance = record.maxDistance;
    source.outputAudioMixerGroup = FindGroup(record.mixerGroup);
    // Replaces the source's own curve only when the record names a template.
    if (const engine::AudioSource* curve = record.curveTemplate.Get()) source.customRolloffCurve = curve->customRolloffCurve;
    engine::AudioClip* clip = PickClip(record);
    source.clip = clip;
    // The delay runs from this request, not from the moment the caller starts playback. Without a
    // clip, GetAudioSourceByType schedules the removal itself.
    if (destroy && clip != nullptr) Destroy(&source, clip->length());
}

engine::AudioClip* AudioManager::PickClip(const Sounds& record) {
    const auto& clips = record.audioClips;
    if (clips.empty()) return nullptr;
    // A single clip takes no draw, so adding a sound does not shift the random sequence.
    if (clips.size() == 1) return clips.front().Get();
    // The integer range excludes its upper bound: three clips give 0, 1 or 2, each a valid index.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(index)].Get();
}

engine::AudioMixerGroup* AudioManager::FindGroup(const std::string& groupName) const {
    // An empty name is a deliberate choice of no group, so it returns without the warning that an
    // unknown name gets.
    if (groupName.empty()) return nullptr;
    engine::AudioMixer* mixer = audioMixer.Get();
    engine::AudioMixerGroup* group = mixer != nullptr ? mixer->FindGroup(groupName) : nullptr;
    if (group == nullptr) engine::Debug::LogWarning("AudioManager: no mixer group '" + groupName + "'; the sound plays unmixed");
    return group;
}

void AudioManager::SetVolume(bool value) {
    engine::AudioMixer* mixer = audioMixer.Get();
    if (mixer == nullptr) {
        engine::Debug::LogWarning("AudioManager: no mixer, the sound toggle has nothing to switch");
        return;
    }
    mixer->SetFloat("volumeMaster", value ? 0.0f : MutedDecibels);
}

void AudioManager::ChangeSnapShot(AudioSnapShots snapShot) {
    engine::AudioMixer* mixer = audioMixer.Get();
    // Any value other than Drone selects the normal snapshot. The reference is to a member string,
    // so it stays valid for the warning below.
    const std::string& name = snapShot == AudioSnapShots::Drone ? snapshotDrone : snapshotStandart;
    engine::AudioMixerSnapshot* snapshot = mixer != nullptr ? mixer->FindSnapshot(name) : nullptr;
    if (snapshot == nullptr) {
        engine::Debug::LogWarning("AudioManager: no mixer snapshot '" + name + "' to blend to");
        return;
    }
    snapshot->TransitionTo(SnapshotBlendSeconds);
}
