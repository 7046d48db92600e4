#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the playing camera. Positional sounds are heard from the
// most recently enabled listener. The static volume and pause act on every source of the
// current world.
class AudioListener final : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "AudioListener"; }

    // Overall loudness over every source, 0..1; 1 without a world.
    [[nodiscard]] static float volume();
    static void SetVolume(float volume);
    // While set, every source holds where it is (game time runs on).
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
