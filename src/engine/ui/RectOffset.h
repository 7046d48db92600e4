#pragma once
#include "engine/base/Fields.h"

namespace engine {

// Padding inside a layout group's rect, in UI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    ENGINE_FIELDS(RectOffset, left, right, top, bottom)

    [[nodiscard]] constexpr int horizontal() const { return left + right; }
    [[nodiscard]] constexpr int vertical() const { return top + bottom; }
};

} // namespace engine
