/*
 * Lays children out in a single line, shared by the horizontal and vertical groups. CalcAlongAxis
 * measures the children and stores minimum, preferred and flexible totals; SetChildrenAlongAxis
 * then places them, either one after another on the main axis or each by itself across it.
 * Main-axis placement reads the stored totals, so the calculation for an axis must run before its
 * placement. Both steps use GetChildSizes with the same control and expand flags, which keeps
 * totals and placed sizes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                                                           bool controlSize,
                                                                                           bool forceExpand) const {
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size isn't controlled keeps its own size, so minimum and preferred are the
        // same and it can't be squeezed.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Raises the flexible share to at least 1; a child that already asks for 3 keeps 3.
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Only placement needs this order. The totals come out the same either way, so CalcAlongAxis reads
// rectChildren directly.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    return children;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True when the axis runs across the line: the height of a horizontal group or the width of a
    // vertical one.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    float totalMin = paddingOnAxis, totalPreferred = paddingOnAxis, totalFlexible = 0.0f;
    const std::vector<RectTransform*> children = rectChildren();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (useScale) {
            const float scale = child->transform()->localScale()[axis];
            s.min *= scale, s.preferred *= scale, s.flexible *= scale;
        }
        if (alongOtherAxis) {
            // Across the line the children overlap in extent, so the largest one decides and
            // spacing plays no part.
            totalMin = std::max(s.min + paddingOnAxis, totalMin);
            totalPreferred = std::max(s.preferred + paddingOnAxis, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children. Sizes 50 and 80 with
    // spacing 10 and padding 20 total 20 + 60 + 90 - 10 = 160. An empty group added none, so it is
    // skipped.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (isVertical ^ (axis == 1)) {
        SetAlongOtherAxis(axis, controlSize, forceExpand, useScale);
    } else {
        SetAlongMainAxis(axis, controlSize, forceExpand, useScale);
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlongOtherAxis(int axis, bool controlSize, bool forceExpand, bool useScale) {
    const float size = rectTransform()->rect().size()[axis];
    const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    for (RectTransform* child : OrderedChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = useScale ? child->transform()->localScale()[axis] : 1.0f;
        // A child fills the inner size within its limits. With size 200 and padding 20, inner is
        // 180: a child with minimum 50 and preferred 80 gets 80 if it isn't flexible and 180 if it
        // is.
        const float required = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
        const float start = GetStartOffset(axis, required * scale);
        if (controlSize) {
            SetChildAlongAxisWithSize(*child, axis, start, required, scale);
        } else {
            // The child keeps its size and is aligned inside the space reserved for it: 80 in a
            // space of 180 at alignment 0.5 moves by 50.
            const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlongMainAxis(int axis, bool controlSize, bool forceExpand, bool useScale) {
    const float size = rectTransform()->rect().size()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f) {
            const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
            // Nothing can grow, so the children are aligned as one block. The stored total
            // includes padding, which is taken off to leave the size of the content alone.
            position = GetStartOffset(axis, TotalPreferred(axis) - paddingOnAxis);
        } else if (TotalFlexible(axis) > 0.0f) {
            // Space left per flexible unit: size 300 with preferred 160 and a flexible total of 2
            // gives 70, so a child with flexible 1 grows by 70.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Leaving the factor at 0 is then harmless, since with the
    // totals equal there is no range to blend over.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        // With minimum 100, preferred 200 and size 150 every child gets half of its own range.
        // Below the total minimum the factor stops at 0, so children keep their minimum and run
        // past the group's edge.
        minToPreferred = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    }
    for (RectTransform* child : OrderedChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float scale = useScale ? child->transform()->localScale()[axis] : 1.0f;
        // Flexible growth is added only when there is surplus, at which point the blend has
        // already reached the preferred size.
        const float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithSize(*child, axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the scaled totals from CalcAlongAxis; spacing
        // itself isn't scaled.
        position += childSize * scale + spacing;
    }
}

} // namespace engine
