#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// 8-bit RGBA, as stored in textures and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // ---- construction ----
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Channels clamped to 0..1, scaled to 0..255 and rounded half to even.
    explicit Color32(Color c);

    // ---- queries ----
    [[nodiscard]] constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // ---- static helpers ----
    // Channels rounded toward zero, as the interpolated value is truncated to a byte.
    [[nodiscard]] static Color32 Lerp(Color32 from, Color32 to, float t);
    [[nodiscard]] static Color32 LerpUnclamped(Color32 from, Color32 to, float t);
};

[[nodiscard]] constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
[[nodiscard]] constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

} // namespace engine
