#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector2.h"

namespace engine {

// Sets the scale factor of the canvas on the same object from the screen size, so a layout
// authored for the reference resolution fills phones of other shapes.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f; // ConstantPixelSize only
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a blend on a log scale; clamped to 0..1.
    float matchWidthOrHeight = 0.0f;
    // Sprite pixels per canvas unit for sprites of density 100 (images' native sizes).
    float referencePixelsPerUnit = 100.0f;
    ENGINE_COMPONENT(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
                  referencePixelsPerUnit)

    // The factor for a screen of this size in pixels; 1 for degenerate sizes.
    [[nodiscard]] float ComputeScaleFactor(Vector2 screenSize) const;
};

} // namespace engine
