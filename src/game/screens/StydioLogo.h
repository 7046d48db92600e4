#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Tween.h"

// The studio's title card at start-up: it fades in, holds 2 s, fades out, then shows `loadObj`
// (the loading screen) and hides itself. It fades through the canvas group on its own object.
class StydioLogo : public engine::Behaviour {
public:
    static constexpr float holdSeconds = 2.0f;

    engine::Ref<engine::GameObject> loadObj;
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    float fadeSeconds = 0.5f;
    ENGINE_COMPONENT(StydioLogo, loadObj, fromAlpha, toAlpha, fadeSeconds)

    void Start() override;

private:
    engine::Routine waitAndGoBack();
    void Fade(float from, float to);
    void Done();

    engine::Tween _tween;
};
