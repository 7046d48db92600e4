#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"

namespace engine {

// Clips everything below its object to its object's rect, for drawing and for taps, without
// needing a graphic of its own.
class RectMask2D final : public Component {
public:
    ENGINE_COMPONENT(RectMask2D)
};

} // namespace engine
