#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"

// The catalogue every sound of the game is made through. A caller asks for a kind of sound and
// gets a new source on an object of its choice, set up from the catalogue's record for that kind;
// the caller plays it. The catalogue also throttles bursts of requests, switches the master
// volume for the sound toggle and blends the mixer between the normal and the drone snapshot.
// It lives for the whole process; a copy that wakes later hands over its throttle setting and
// removes itself.
class AudioManager : public engine::Behaviour {
public:
    // Sound kinds. The values are stored in scene data: append new kinds at the end only.
    enum class SoundTypes {
        HeroFireGun, HeroFireGunThree, HeroFireRocket, HeroFireLaser, HeroBulletExplosionImpact,
        HeroWallBulletImpact, HeroWallRocketImpact, HeroHitImpact1, HeroHitImpact2, HeroReload,
        HeroStartAim, HeroEndAim, HeroExplosion, TankFireGun, TankEngine, TankExplosion, TankFireGunThree,
        TankFireLaser, FireRocket, JeepEngineIdle, JeepEngine, EnemyRifleFire, BarrelExplosion, DroneEngine,
        DroneFire, HelicopterEngine, HelicopterGunFire, HelicopterFall, CombatHelicopterEngine,
        CombatHelicopterGunFire, RobotLeftStep, RobotRightStep, RobotAccumulatesEnergy, RobotLaserFire,
        RobotHitHero, RobotStopFire, RobotExplosionPrepear, MenuFlip, Music, HouseFall, MechLeftStep,
        MechRightStep, MergeSound, MergeBuy, MergeNewTank, MergeTankShootBase, HeroHelicopterEngine,
        BaseCampMusic, TankExplosionNo3D, GatesGetBlue, GatesGetRed, OpenAttackWindow, CloseAttackWindow,
        MergrCameraIn, MergrCameraOut, BaseUpgrade, BaseButtonsClick, UISpawn, BuildLoop,
        WorldMap_SelectPlayer, WorldMap_Collect, WorldMap_WindEmbient,
    };
    static constexpr int SoundTypesCount = 62;

    enum class AudioSnapShots { Standart = 0, Drone = 1 };

    // How the sources of one kind are set up.
    struct Sounds {
        std::string name;       // inspector label: the kind's name with spaces (see InspectorName)
        SoundTypes soundID = SoundTypes::HeroFireGun;
        std::string mixerGroup; // a group of the catalogue's mixer; empty plays straight to the listener
        std::vector<engine::AssetRef<engine::AudioClip>> audioClips; // at least one; several: one drawn per request
        bool playOnAwake = true;
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        float spatialBlend = 0.0f; // 0 flat, 1 fully positional
        engine::AudioRolloffMode volumeRolloff = engine::AudioRolloffMode::Logarithmic;
        float minDistance = 1.0f;   // units
        float maxDistance = 500.0f; // units
        engine::Ref<engine::AudioSource> curveTemplate; // optional: its custom rolloff curve is copied

        ENGINE_FIELDS(Sounds, name, soundID, mixerGroup, audioClips, playOnAwake, loop, volume, pitch, spatialBlend,
                      volumeRolloff, minDistance, maxDistance, curveTemplate)
    };

    static constexpr float ThrottleSeconds = 0.1f;
    static constexpr float SnapshotBlendSeconds = 0.1f;
    static constexpr float MutedDecibels = -80.0f;

    // Scene settings
    bool limitAmountOfSounds = false; // throttle on: at most one audible source per 0.1 s
    std::string snapshotStandart = "Standart"; // snapshot names in audioMixer
    std::string snapshotDrone = "Drone";
    engine::AssetRef<engine::AudioMixer> audioMixer; // carries the master volume parameter "volumeMaster"
    std::vector<Sounds> soundsList;

    ENGINE_COMPONENT(AudioManager, limitAmountOfSounds, snapshotStandart, snapshotDrone, audioMixer, soundsList)

    // Game time (seconds) until which new requests get silent sources.
    float lastSound = 0.0f;

    // The catalogue; null before the first one wakes and after it is destroyed.
    [[nodiscard]] static AudioManager* Instance();

    // Requests
    // A new source on `owner` set up from the kind's record (the last one when several match;
    // unconfigured when none does). With the throttle on, a request within 0.1 s of the last
    // audible one gets a silent source instead. With `destroy` the source removes itself once its
    // clip has had time to play (a silent one after 0.1 s). Null (logged) without an owner.
    engine::AudioSource* GetAudioSourceByType(SoundTypes type, engine::GameObject* owner, bool destroy);

    // Mixer
    // The sound toggle: the master volume at 0 dB, or muted at -80 dB.
    void SetVolume(bool value);
    // Blends to the normal or the drone snapshot over 0.1 s.
    void ChangeSnapShot(AudioSnapShots snapShot);

    // Properties
    [[nodiscard]] bool LimitAmountOfSounds() const { return limitAmountOfSounds; }
    void SetLimitAmountOfSounds(bool value) { limitAmountOfSounds = value; }
    [[nodiscard]] engine::AudioMixer* AudioMixer() const { return audioMixer.Get(); }

    // Names
    // The enumeration name ("HeroFireGun"); empty for a value outside the enumeration.
    [[nodiscard]] static std::string_view SoundTypeName(SoundTypes type);
    // The name with a space before every capital that follows a character that is neither a
    // space nor a capital: "HeroFireGun" -> "Hero Fire Gun".
    [[nodiscard]] static std::string InspectorName(std::string_view typeName);
    // Sets every record's label from its kind.
    void RefreshRecordNames();

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::AudioSource* SilentSource(engine::GameObject& owner, bool destroy) const;
    void Configure(engine::AudioSource& source, const Sounds& record, bool destroy) const;
    [[nodiscard]] static engine::AudioClip* PickClip(const Sounds& record);
    [[nodiscard]] engine::AudioMixerGroup* FindGroup(const std::string& groupName) const;
};
