#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// The developer panel of the start-up scene. It offers no controls in this game: as soon as it
// wakes it hides its layer, notes the display size and removes its own object, so the
// profile's developer switches keep whatever the stored profile holds.
class Dev : public engine::Behaviour {
public:
    // The post-process materials of the drone camera.
    enum class Shaders { Shader = 0, Shader2 = 1, Shader3 = 2, Shader4 = 3, Shader5 = 4, Shader6 = 5, Shader7 = 6 };

    engine::Ref<engine::GameObject> layer; // the panel's UI
    ENGINE_COMPONENT(Dev, layer)

    int width = 0;  // display size in pixels when the panel woke
    int height = 0;

    // Lifecycle
    void Awake() override;
};
