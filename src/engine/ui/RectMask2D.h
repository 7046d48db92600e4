#pragma once
#include "engine/base/Fields.h"
#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its object's rect, for drawing and for taps, without
// needing a graphic of its own.
class RectMask2D final : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "RectMask2D"; }
    ENGINE_FIELDS(RectMask2D)
};

} // namespace engine
