#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Axis-aligned 2D rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // ---- construction ----
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    [[nodiscard]] static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // ---- queries ----
    [[nodiscard]] constexpr float xMin() const { return Mathf::Min(x, x + width); }
    [[nodiscard]] constexpr float xMax() const { return Mathf::Max(x, x + width); }
    [[nodiscard]] constexpr float yMin() const { return Mathf::Min(y, y + height); }
    [[nodiscard]] constexpr float yMax() const { return Mathf::Max(y, y + height); }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // The minimum edges are inside and the maximum edges outside, so tiled rects
    // never both claim a point. A negative width or height counts from the other edge.
    [[nodiscard]] bool Contains(Vector2 point) const;
    // Strict: rects that only share an edge don't overlap.
    [[nodiscard]] bool Overlaps(const Rect& other) const;

    // ---- commands ----
    void SetCenter(Vector2 newCenter) { x = newCenter.x - width * 0.5f; y = newCenter.y - height * 0.5f; }
    void SetPosition(Vector2 newPosition) { x = newPosition.x; y = newPosition.y; }
    void SetSize(Vector2 newSize) { width = newSize.x; height = newSize.y; }
};

[[nodiscard]] constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
[[nodiscard]] constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

} // namespace engine
