#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children side by side from left to right (right to left with reverseArrangement).
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_COMPONENT(HorizontalLayoutGroup, padding, childAlignment, spacing, childForceExpandWidth, childForceExpandHeight,
                  childControlWidth, childControlHeight, childScaleWidth, childScaleHeight, reverseArrangement)

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace engine
