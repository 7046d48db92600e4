/*
 * Converts float colors to bytes and blends byte colors, clamping before each narrowing cast so
 * that no channel wraps around.
 */
#include "engine/math/Color32.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Out-of-range results (unclamped t) saturate rather than wrap around.
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // The subtraction is done in int, so falling channels keep their sign: 255 to 0 at t = 0.5
    // gives 127.5, which is cut to 127.
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::TruncToInt(value), 0, 255));
}

} // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

} // namespace engine
