/*
 * Implements easing and damping, wrapping of values and angles, power-of-two rounding and 2D
 * gradient noise. The angle functions rest on DeltaAngle, which uses Repeat to find the shortest
 * turn; the angle forms of move and damp then hand an unwrapped target to their linear
 * counterparts. Nothing is kept between calls: the velocity of SmoothDamp belongs to the caller,
 * who passes the same variable back each frame.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <climits>

namespace engine::Mathf {

// The range may run downward: a 10, b 0 and value 2.5 give -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    const float c = Clamp01(t);
    const float s = -2.0f * c * c * c + 3.0f * c * c;
    return to * s + from * (1.0f - s);
}

// The distance is tested before stepping, so a step can't pass the target. A negative maxDelta
// moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // A paused frame must not divide by zero below and poison the velocity with NaN.
    if (!(deltaTime > 0.0f)) return current;
    // The lower bound keeps omega finite when smoothTime is 0 or negative.
    const float time = Max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x), which stays between 0 and 1 for the positive x used here,
    // so a long frame can't make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the gap the spring sees limits its speed; an infinite maxSpeed leaves the gap as it
    // is.
    const float maxChange = maxSpeed * time;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Equal truth values mean the target was crossed, for example starting below it and ending
    // above it. The test uses the real target, not clampedTarget, and zeroing the velocity stops
    // the next call from carrying on past it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

// Floor rounds down, so negatives wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that lands just outside the range, and the result can then equal length itself.
float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

// Folds a double-length cycle around its middle: t 5 with length 3 gives r 5, then 3 - |5 - 3| =
// 1.
float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - Abs(r - length);
}

// From 350 to 10, Repeat(-340, 360) gives 20; from 10 to 350 it gives 340, which becomes -20.
// Exactly opposite angles give +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    const float unwrapped = current + DeltaAngle(current, target);
    return SmoothDamp(current, unwrapped, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// NaN must be caught first, because it fails both range comparisons and casting it to int is
// undefined. The parameter is a double because float can't hold INT_MAX exactly.
int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int NextPowerOfTwo(int value) {
    constexpr int largest = 1 << 30;
    if (value <= 0) return 0;
    if (value > largest) return largest;
    // Subtracting one lets an exact power map to itself. The shifts then copy the top set bit into
    // each lower one: 100 becomes 99, fills to 127 and returns 128.
    int v = value - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // True just above 2^30, where NextPowerOfTwo is capped. Otherwise the nearer neighbour wins: 5
    // gives 4, while 6 is equally far from 4 and 8 and gives 8.
    if (next < value) return next;
    if (value - previous < next - value) return previous;
    return next;
}

namespace {

// Ken Perlin's reference permutation, repeated so lookups never wrap.
constexpr std::array<int, 256> permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,
    142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252,
    219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,
    175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230,
    220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209,
    76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,
    227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178,
    185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,
    145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,
    45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180};

// The mask keeps the index within the 256 entries, so sums such as Hash(cellX) + cellY can be
// passed in directly.
int Hash(int i) { return permutation[static_cast<std::size_t>(i & 255)]; }

// First and second derivatives are zero at 0 and 1, which hides the seams between noise cells.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Gradients of the improved noise restricted to the z = 0 plane.
float Gradient(int hash, float x, float y) {
    // The low four bits choose the direction, with bits 0 and 1 flipping the signs. For h 5, u is
    // x and v is 0, so the result is -x.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float floorX = Floor(x);
    const float floorY = Floor(y);
    // The mask also maps negative cells into 0..255 (-1 becomes 255), so the pattern repeats every
    // 256 units on each axis.
    const int cellX = SaturatingToInt(floorX) & 255;
    const int cellY = SaturatingToInt(floorY) & 255;
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);
    const int a = Hash(cellX) + cellY;
    const int b = Hash(cellX + 1) + cellY;
    // Each corner's gradient is taken with the offset from that corner, hence the -1 on the far
    // sides. The outer Hash is the z step of the 3D algorithm with z fixed at 0.
    const float bottom = LerpUnclamped(Gradient(Hash(Hash(a)), fx, fy), Gradient(Hash(Hash(b)), fx - 1.0f, fy), u);
    const float top = LerpUnclamped(Gradient(Hash(Hash(a + 1)), fx, fy - 1.0f),
                                    Gradient(Hash(Hash(b + 1)), fx - 1.0f, fy - 1.0f), u);
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

} // namespace engine::Mathf
