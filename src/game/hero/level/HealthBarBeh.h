#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Image.h"

// A screen health bar with a trailing fill: the fill image shows the health fraction by its
// width at once, the slow fill behind it follows at a steady pace. The per-frame update sleeps
// (the component disables itself) whenever the slow fill has caught up.
class HealthBarBeh : public engine::Behaviour {
public:
    static constexpr float slowFillPerSecond = 0.66f; // fraction of the full width per second

    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Image> slowFillImg;
    float currentValue = 1.0f; // health fraction shown by fillImg, 0..1
    ENGINE_COMPONENT(HealthBarBeh, fillImg, slowFillImg, currentValue)

    float slowValue = 0.0f; // fraction shown by slowFillImg, 0..1
    float initWidth = 0.0f; // full width of the fill, read at start

    HealthBarBeh();

    // Commands
    // Reads the full width and shows currentValue on both fills; also run at start.
    void Init();
    // With `withAnim` the slow fill follows; without, it jumps too.
    void SetValue(float value, bool withAnim);
    // Sets the image's width to that fraction of the full width, keeping its height.
    void SetImgWidth(engine::Image* img, float value) const;
    // A random health for trying the bar out in a scene.
    void DEBUG_Test();

    // Queries
    // 8x^4 below 0.5, else 1 - (2 - 2x)^4 / 2.
    [[nodiscard]] static float EaseInOutQuart(float x);

    // Lifecycle
    void Start() override { Init(); }
    void Update() override;
};
