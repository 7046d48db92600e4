#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A floating text: it rises a fixed step every frame (so its speed follows the frame rate) and
// is gone 2 s after it started.
class TextDamageUI : public engine::Behaviour {
public:
    static constexpr float lifeSeconds = 2.0f;
    static constexpr float risePerFrame = 0.01f; // world units
    ENGINE_COMPONENT(TextDamageUI)

    void Start() override;
    void Update() override;
};
