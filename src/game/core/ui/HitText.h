#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// A floating damage number in the world: it pops up over the hit, rises, fades and removes
// itself. It lives 4 s at most, even when nobody makes it fly.
class HitText : public engine::Behaviour {
public:
    static constexpr float LifeSeconds = 4.0f;
    static constexpr float RiseAtStart = 1.5f;    // units above the hit
    static constexpr float Scatter = 0.5f;        // random shift on x and z, units either way
    static constexpr float PopSeconds = 0.3f;
    static constexpr float RiseSeconds = 1.0f;
    static constexpr float HoldSeconds = 0.7f;
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::Text> hitValue;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float upValue = 4.0f; // units it rises

    ENGINE_COMPONENT(HitText, hitValue, canvasGroup, upValue)

    // Shows `value` over the hit and plays the pop, rise and fade; without the aiming camera's
    // main camera it removes itself at once.
    void HitTextFly(int value);

    // Lifecycle
    void Awake() override;
    void Start() override;
};
