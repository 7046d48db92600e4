#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A bottle trap the level sets off: the bottle ("visualObject") goes, its burst ("effect") plays
// where it stood for 2 s, the trap's body stops taking part in physics, an explosion sound is
// asked for and the trap is gone 3 s later. Children: "visualObject", "effect" (with a particle
// system); components: a rigid body and a box collider.
class BottleTrap : public engine::Behaviour {
public:
    static constexpr float effectSeconds = 2.0f;
    static constexpr float destroySeconds = 3.0f;

    ENGINE_COMPONENT(BottleTrap)

    bool _start = false; // set off

    // Sets the trap off, once.
    void startEffect();
    // Its last step: the sound request and the trap's end.
    void boom();
    // The sound asked for: "sound/Explosions/explosion-" and 1, 2 or 3.
    [[nodiscard]] static std::string SoundName(int n);
};
