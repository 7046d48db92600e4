#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// The revolver reload sounds of the older pistol scenes (whose names carry "(b)"), played from
// the reload animation's events; elsewhere both events do nothing.
class ReloadPistolsound : public engine::Behaviour {
public:
    static constexpr const char* ReloadClip = "sound/Hero_pistol/Revolver_reload";
    static constexpr const char* CloseClip = "sound/Hero_pistol/Revolvers_close";
    static constexpr const char* SceneMarker = "(b)";

    engine::Ref<engine::AudioSource> _as; // the looping reload sound while it plays

    ENGINE_COMPONENT(ReloadPistolsound)

    // Starts the looping reload sound.
    void startReloadSound();
    // Ends it and plays the cylinder closing once.
    void stopReloadSound();

    ReloadPistolsound();

private:
    void EndReloadLoop();
};
