#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// What lines and trails share: a strip through points whose width follows a curve over the
// strip (0 at its start, 1 at its end) and whose colour runs from start to end.
class StripRenderer : public Renderer {
public:
    // Width at each point = widthCurve(position along the strip) x widthMultiplier.
    AnimationCurve widthCurve{Keyframe{0.0f, 1.0f, 0.0f, 0.0f}};
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    [[nodiscard]] float startWidth() const { return widthCurve.Evaluate(0.0f) * widthMultiplier; }
    [[nodiscard]] float endWidth() const { return widthCurve.Evaluate(1.0f) * widthMultiplier; }
    // Move the curve's first (or last) key so the strip starts (or ends) at that width; a
    // two-key curve stays a straight ramp.
    void SetStartWidth(float width) { SetEndKey(true, width); }
    void SetEndWidth(float width) { SetEndKey(false, width); }

private:
    void SetEndKey(bool atStart, float width);
};

} // namespace engine
