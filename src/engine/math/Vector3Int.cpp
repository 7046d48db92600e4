/*
 * Implements the parts of Vector3Int that go through Mathf or Vector3 or check an index, each
 * working component by component except Distance.
 */
#include "engine/math/Vector3Int.h"

#include <cassert>

namespace engine {

int Vector3Int::operator[](int index) const {
    assert(index >= 0 && index < 3);
    if (index == 1) return y;
    if (index == 2) return z;
    return x;
}

// Returns a reference, so v[1] = 5 writes y.
int& Vector3Int::operator[](int index) {
    assert(index >= 0 && index < 3);
    if (index == 1) return y;
    if (index == 2) return z;
    return x;
}

void Vector3Int::Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
}

// Measured in floats, so components beyond 2^24 (16,777,216) may be rounded before the
// subtraction.
float Vector3Int::Distance(Vector3Int a, Vector3Int b) { return Vector3::Distance(a.ToVector3(), b.ToVector3()); }

Vector3Int Vector3Int::Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

// For example (-7, 4, 9) / 2 gives (-3, 2, 4).
Vector3Int operator/(Vector3Int a, int d) { return {Mathf::DivideOrZero(a.x, d), Mathf::DivideOrZero(a.y, d), Mathf::DivideOrZero(a.z, d)}; }

} // namespace engine
