#pragma once

namespace engine {

// A component that tells layout groups and size fitters how big its object wants to be. Axis 0
// is horizontal, 1 vertical. A negative value means "no opinion"; among the elements of one
// object the highest priority with an opinion wins, ties take the larger value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called children first, before the sizes along that axis are read; the vertical pass comes
    // after the horizontal one is set, so heights may depend on widths (wrapped text).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    [[nodiscard]] virtual float LayoutMin(int axis) const = 0;
    [[nodiscard]] virtual float LayoutPreferred(int axis) const = 0;
    [[nodiscard]] virtual float LayoutFlexible(int axis) const = 0;
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

} // namespace engine
