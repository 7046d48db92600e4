#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the components that place their children. Children are the active child objects with
// a rect that don't ignore layout, in sibling order. The group itself reports the size its
// children need, so fitters and outer groups can size it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // ILayoutElement: gathers the children; subclasses add their sums.
    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float LayoutMin(int axis) const override { return totalMin_[axis]; }
    [[nodiscard]] float LayoutPreferred(int axis) const override { return totalPreferred_[axis]; }
    [[nodiscard]] float LayoutFlexible(int axis) const override { return totalFlexible_[axis]; }

protected:
    [[nodiscard]] RectTransform* rectTransform() const;
    // The children gathered by the last horizontal input pass (pointers for this call).
    [[nodiscard]] std::vector<RectTransform*> rectChildren() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of this size starts along the axis after padding and alignment.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 start (left or top), 0.5 middle, 1 end.
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    [[nodiscard]] float TotalMin(int axis) const { return totalMin_[axis]; }
    [[nodiscard]] float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    [[nodiscard]] float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child to the top-left and puts it `position` from the left or top edge; with a
    // size it is also resized along the axis. Scale only widens the space the child takes.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f);
    static void SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size,
                                          float scaleFactor = 1.0f);

private:
    std::vector<Ref<RectTransform>> children_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

} // namespace engine
