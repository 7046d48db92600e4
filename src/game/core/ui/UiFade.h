#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"

// Fades a panel in and out through the canvas group on its own object.
class UiFade : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    ENGINE_COMPONENT(UiFade)

    engine::Ref<engine::CanvasGroup> canvasFade; // found when it wakes

    // Alpha 0 to 1 over 0.25 s.
    void FadeIn();
    // Alpha 1 to 0 over 0.25 s.
    void FadeOut();

    // Lifecycle
    UiFade();
    void Awake() override;

private:
    void Run(float from, float to);
};
