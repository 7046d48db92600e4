#include "game/core/sound/ReloadPistolsound.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentResources.h"

namespace {

bool InPistolScene() {
    return engine::SceneManager::GetActiveScene().name().find(ReloadPistolsound::SceneMarker) != std::string::npos;
}

engine::AudioClip* LoadClip(const char* path) {
    engine::ContentResources::Install();
    return engine::Resources::Load<engine::AudioClip>(path);
}

} // namespace

ReloadPistolsound::ReloadPistolsound() {
    RegisterOperation("startReloadSound", [this] { startReloadSound(); });
    RegisterOperation("stopReloadSound", [this] { stopReloadSound(); });
}

void ReloadPistolsound::startReloadSound() {
    if (!InPistolScene()) return;
    // A reload that starts again without a stop between takes over the loop: one is heard, and
    // none is left looping with nothing to stop it.
    EndReloadLoop();
    engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = LoadClip(ReloadClip);
    source->loop = true;
    source->Play();
    _as = source;
}

void ReloadPistolsound::stopReloadSound() {
    if (!InPistolScene()) return;
    EndReloadLoop();
    engine::AudioClip* clip = LoadClip(CloseClip);
    engine::AudioSource* close = gameObject()->AddComponent<engine::AudioSource>();
    close->clip = clip;
    close->Play();
    // The closing sound is heard once; its source would otherwise pile up on the hero reload after reload.
    if (clip != nullptr) Destroy(close, clip->length());
    else Destroy(close);
}

void ReloadPistolsound::EndReloadLoop() {
    if (engine::AudioSource* reload = _as.Get()) {
        reload->Stop();
        Destroy(reload);
    }
    _as.Reset();
}
