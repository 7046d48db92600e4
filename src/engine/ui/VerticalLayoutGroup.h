/*
 * Stacks children by calling the base class's shared axis methods with axis 0 for horizontal and 1
 * for vertical.
 */
#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children stacked from the top down (bottom up with reverseArrangement).
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    // The listed fields are inherited; this class adds no data of its own.
    ENGINE_COMPONENT(VerticalLayoutGroup, padding, childAlignment, spacing, childForceExpandWidth, childForceExpandHeight,
                  childControlWidth, childControlHeight, childScaleWidth, childScaleHeight, reverseArrangement)

    void CalculateLayoutInputHorizontal() override;
    // The true stays the same for both axes: it names the stacking direction, not the axis being
    // worked on.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine
