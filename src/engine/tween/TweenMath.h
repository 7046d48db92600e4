#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Interpolation and addition for every value type a tween can animate. Interpolation is
// unclamped so overshooting eases and incremental loops carry on past the end value.
namespace engine::detail {

[[nodiscard]] inline float TweenLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
[[nodiscard]] inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
[[nodiscard]] inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
[[nodiscard]] inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) { return Vector4::LerpUnclamped(a, b, t); }
[[nodiscard]] inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
// Along the shorter arc; past 1 it keeps turning about the same axis.
[[nodiscard]] inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

[[nodiscard]] inline float TweenAdd(float a, float b) { return a + b; }
[[nodiscard]] inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
[[nodiscard]] inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
[[nodiscard]] inline Vector4 TweenAdd(Vector4 a, Vector4 b) { return a + b; }
[[nodiscard]] inline Color TweenAdd(Color a, Color b) { return a + b; }
// A relative rotation turns the start rotation further, in its own frame.
[[nodiscard]] inline Quaternion TweenAdd(Quaternion a, Quaternion b) { return a * b; }

} // namespace engine::detail
