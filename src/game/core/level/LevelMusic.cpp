/*
 * Drives one music source through a level: created stopped, started once, then faded frame by
 * frame or muted. The source is held by a Ref and looked up at each use, so the methods also work
 * without one.
 */
#include "game/core/level/LevelMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/core/sound/AudioManager.h"

void LevelMusic::Create(engine::GameObject& owner) {
    AudioManager* sounds = AudioManager::Instance();
    if (sounds == nullptr) {
        engine::Debug::LogWarning("GameManager: no AudioManager in the first scene; the levels play without music");
        return;
    }
    engine::AudioSource* source = sounds->GetAudioSourceByType(AudioManager::SoundTypes::Music, &owner, false);
    if (source == nullptr) return;
    // Read before a fade or a mute can change the volume; StartOnce restores this value.
    musicMaxVolume = source->volume;
    source->Stop();
    music = source;
}

void LevelMusic::StartOnce() {
    // Later calls end here until isFirst is set back to false from outside this class.
    if (isFirst) return;
    isMusicFade = false;
    if (engine::AudioSource* source = music.Get()) {
        source->volume = musicMaxVolume;
        source->Play();
    }
    isFirst = true;
}

void LevelMusic::Step(float deltaTime) {
    if (!isMusicFade) return;
    engine::AudioSource* source = music.Get();
    if (source == nullptr) {
        isMusicFade = false;
        return;
    }
    // From volume 0.5, a loss of 0.2 per second takes about 2.5 seconds.
    source->volume = engine::Mathf::Clamp01(source->volume - musicFadePerSecond * deltaTime);
    if (source->volume < 0.01f) {
        source->volume = 0.0f;
        isMusicFade = false;
    }
}

void LevelMusic::Stop() {
    engine::AudioSource* source = music.Get();
    // The source is muted and not stopped, so it plays on at volume 0.
    if (source != nullptr && (source->isPlaying() || isMusicFade)) source->volume = 0.0f;
    isMusicFade = false;
}
