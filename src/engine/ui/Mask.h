#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"

namespace engine {

// Clips everything below its object to its object's rect, for drawing and for taps (scroll
// views use it on their viewport). The rect is the mask's shape: transparent parts of the
// graphic's sprite do not cut holes, and a rotated mask clips to the bounds it covers on the
// canvas.
class Mask final : public Component {
public:
    bool showMaskGraphic = true; // draws the graphic on the mask's own object
    ENGINE_COMPONENT(Mask, showMaskGraphic)
};

} // namespace engine
