#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Scalar helpers with the conventions our gameplay numbers rely on: angles in
// degrees, single precision, rounding to the nearest with halves to even.
namespace engine::Mathf {

// ---- constants ----
inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// Smallest positive (denormal) float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// ---- basic arithmetic ----
[[nodiscard]] inline float Abs(float f) { return std::fabs(f); }
// INT_MIN has no positive counterpart; it saturates to INT_MAX.
[[nodiscard]] constexpr int Abs(int v) {
    if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return v < 0 ? -v : v;
}
// 0 for a zero divisor; INT_MIN / -1 overflows, so it saturates to INT_MAX.
[[nodiscard]] constexpr int DivideOrZero(int value, int divisor) {
    if (divisor == 0) return 0;
    if (divisor == -1 && value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return value / divisor;
}
[[nodiscard]] constexpr float Min(float a, float b) { return a < b ? a : b; }
[[nodiscard]] constexpr float Max(float a, float b) { return a > b ? a : b; }
[[nodiscard]] constexpr int Min(int a, int b) { return a < b ? a : b; }
[[nodiscard]] constexpr int Max(int a, int b) { return a > b ? a : b; }
// Zero counts as positive.
[[nodiscard]] constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
[[nodiscard]] inline float Sqrt(float f) { return std::sqrt(f); }
[[nodiscard]] inline float Pow(float f, float p) { return std::pow(f, p); }
[[nodiscard]] inline float Exp(float f) { return std::exp(f); }
[[nodiscard]] inline float Log(float f) { return std::log(f); }
[[nodiscard]] inline float Log(float f, float base) { return std::log(f) / std::log(base); }
[[nodiscard]] inline float Log10(float f) { return std::log10(f); }

// ---- trigonometry (radians, as the C library) ----
[[nodiscard]] inline float Sin(float f) { return std::sin(f); }
[[nodiscard]] inline float Cos(float f) { return std::cos(f); }
[[nodiscard]] inline float Tan(float f) { return std::tan(f); }
[[nodiscard]] inline float Asin(float f) { return std::asin(f); }
[[nodiscard]] inline float Acos(float f) { return std::acos(f); }
[[nodiscard]] inline float Atan(float f) { return std::atan(f); }
[[nodiscard]] inline float Atan2(float y, float x) { return std::atan2(y, x); }

// ---- clamping and interpolation ----
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
[[nodiscard]] constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
[[nodiscard]] constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// 0 when a == b, so callers never divide by zero.
[[nodiscard]] float InverseLerp(float a, float b, float value);
[[nodiscard]] float SmoothStep(float from, float to, float t);
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
// Exponential approach of a critically damped spring; never overshoots target.
// A deltaTime of 0 or less leaves current and velocity unchanged.
[[nodiscard]] float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);

// ---- angles (degrees) ----
[[nodiscard]] float Repeat(float t, float length);
[[nodiscard]] float PingPong(float t, float length);
// Shortest signed difference, in -180..180.
[[nodiscard]] float DeltaAngle(float current, float target);
[[nodiscard]] float LerpAngle(float a, float b, float t);
[[nodiscard]] float MoveTowardsAngle(float current, float target, float maxDelta);
[[nodiscard]] float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                    float maxSpeed, float deltaTime);

// ---- comparison ----
[[nodiscard]] inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// ---- rounding ----
[[nodiscard]] inline float Floor(float f) { return std::floor(f); }
[[nodiscard]] inline float Ceil(float f) { return std::ceil(f); }
// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
[[nodiscard]] inline float Round(float f) { return std::nearbyint(f); }
// Truncates toward zero; NaN -> 0, out of range saturates to INT_MIN / INT_MAX.
[[nodiscard]] int SaturatingToInt(double value);
[[nodiscard]] inline int FloorToInt(float f) { return SaturatingToInt(std::floor(static_cast<double>(f))); }
[[nodiscard]] inline int CeilToInt(float f) { return SaturatingToInt(std::ceil(static_cast<double>(f))); }
[[nodiscard]] inline int RoundToInt(float f) { return SaturatingToInt(std::nearbyint(static_cast<double>(f))); }
[[nodiscard]] inline int TruncToInt(float f) { return SaturatingToInt(std::trunc(static_cast<double>(f))); }

// ---- powers of two ----
// 0 and negatives are not powers of two.
[[nodiscard]] constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// Smallest power of two >= value; 0 for value <= 0, 2^30 when value is above 2^30.
[[nodiscard]] int NextPowerOfTwo(int value);
// Ties go to the larger power.
[[nodiscard]] int ClosestPowerOfTwo(int value);

// ---- noise ----
// Improved Perlin gradient noise, 0..1; 0.5 at whole-number coordinates.
[[nodiscard]] float PerlinNoise(float x, float y);

} // namespace engine::Mathf
