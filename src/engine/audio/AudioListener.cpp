/*
 * Forwards the listener's static volume and pause, and its registration on enable and disable, to
 * the current world's audio system, and keeps no state here; without a world, reads give volume 1
 * and not paused, and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    const AudioSystem* audio = AudioSystem::Current();
    return audio != nullptr ? audio->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerVolume(volume);
}

bool AudioListener::pause() {
    const AudioSystem* audio = AudioSystem::Current();
    return audio != nullptr && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPaused(paused);
}

void AudioListener::OnEnable() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->Register(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = AudioSystem::Find()) audio->Unregister(*this);
}

} // namespace engine
