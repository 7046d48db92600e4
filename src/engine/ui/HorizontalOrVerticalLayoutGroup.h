#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing between them. With control of a child's size
// the group sets it between the child's minimum and preferred sizes (as room allows) plus a
// share of any extra room by flexible size; force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;  // a child's scale widens the room it takes
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    // Sums the children's sizes along `axis`; `isVertical` tells which axis children line up on.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    [[nodiscard]] ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
    [[nodiscard]] std::vector<RectTransform*> OrderedChildren() const;
    void SetAlongOtherAxis(int axis, bool controlSize, bool forceExpand, bool useScale);
    void SetAlongMainAxis(int axis, bool controlSize, bool forceExpand, bool useScale);
};

} // namespace engine
