/*
 * Sets the width at one end of a strip by rewriting the first or last key of its width curve.
 */
#include "engine/render/StripRenderer.h"

#include <vector>

namespace engine {

void StripRenderer::SetEndKey(bool atStart, float width) {
    // A zero multiplier would make the division below fail.
    if (widthMultiplier == 0.0f) widthMultiplier = 1.0f;
    std::vector<Keyframe> keys = widthCurve.keys();
    if (keys.size() < 2) {
        const float value = keys.empty() ? 1.0f : keys.front().value;
        // A flat curve gives each end its own key.
        keys = {Keyframe{0.0f, value, 0.0f, 0.0f}, Keyframe{1.0f, value, 0.0f, 0.0f}};
    }
    Keyframe& key = atStart ? keys.front() : keys.back();
    key.value = width / widthMultiplier;
    if (keys.size() == 2) {
        // Two keys form a straight line: values 1 and 0 over times 0 to 1 give slope -1.
        const float slope = (keys[1].value - keys[0].value) / (keys[1].time - keys[0].time);
        for (Keyframe& k : keys) k.inTangent = k.outTangent = slope;
    }
    widthCurve.SetKeys(std::move(keys));
}

} // namespace engine
