#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// The sizes the layout elements on an object add up to (see ILayoutElement). Axis 0 is
// horizontal, 1 vertical. Disabled components have no say.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rect, int axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    // Whether a layout group skips this child (a LayoutElement with ignoreLayout, or inactive).
    [[nodiscard]] static bool IgnoresLayout(const RectTransform& rect);

    using Property = float (ILayoutElement::*)(int axis) const;
    [[nodiscard]] static float GetLayoutProperty(const RectTransform& rect, Property property, int axis, float defaultValue);
};

} // namespace engine
