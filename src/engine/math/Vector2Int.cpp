/*
 * Picks, clamps and divides integer components, and measures distance through the float vector.
 */
#include "engine/math/Vector2Int.h"

#include <cassert>

namespace engine {

int Vector2Int::operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

int& Vector2Int::operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 1 ? y : x;
}

// Each axis is clamped on its own: (7, -2) into (0, 0)..(5, 5) becomes (5, 0).
void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
}

// Converting before subtracting keeps the difference from overflowing int.
float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return Vector2::Distance(a.ToVector2(), b.ToVector2()); }

Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }

Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2Int operator/(Vector2Int a, int d) { return {Mathf::DivideOrZero(a.x, d), Mathf::DivideOrZero(a.y, d)}; }

} // namespace engine
