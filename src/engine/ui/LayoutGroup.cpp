/*
 * Gathers the children a layout group places, keeps the totals it reports, and positions children
 * from the top-left corner. The horizontal input pass rebuilds the child list and must come first,
 * since rectChildren reads that list. Subclasses store their sums per axis, and these answer the
 * size queries until replaced.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (const auto& child : gameObject()->children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) continue;
        children_.emplace_back(rect);
    }
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> result;
    result.reserve(children_.size());
    for (const Ref<RectTransform>& child : children_) {
        // References that yield null are dropped, so the result can be shorter than the stored
        // list.
        if (RectTransform* rect = child.Get()) result.push_back(rect);
    }
    return result;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // In a 300 wide group with padding 10 and 20 and content of 170, the surplus is 100 and
    // centred content starts at 60. Too little room makes the surplus negative, which moves
    // centred content back past its padding.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingOnAxis);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor) {
    SetChildAlongAxisWithSize(child, axis, position, child.sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size, float scaleFactor) {
    // Joined anchors make the size delta the child's size, and the anchored position the pivot's
    // offset from that corner.
    child.SetAnchors(Vector2::up, Vector2::up);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    // Position 10, size 40 and pivot 0.5 at scale 1 give x 30, or y -30 on the vertical axis.
    const float pivot = child.pivot()[axis];
    // Rect y grows upwards while layout positions count down from the top edge.
    anchored[axis] = axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

} // namespace engine
