#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes the other elements on its object report to layout groups. Negative
// values leave a size to the others; priority 1 beats images and texts (0).
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false; // layout groups skip this object entirely
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
    ENGINE_COMPONENT(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                  flexibleHeight, layoutPriority)

    [[nodiscard]] float LayoutMin(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    [[nodiscard]] float LayoutPreferred(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    [[nodiscard]] float LayoutFlexible(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority; }
};

} // namespace engine
