#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA, each channel nominally 0..1 (values above 1 are allowed for HDR).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // ---- construction ----
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // The engine's warm yellow (1, 0.92, 0.016), not pure (1, 1, 0).
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // h (hue), s and v in 0..1. With hdr false the result is clamped to 0..1.
    [[nodiscard]] static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // Hue, saturation and value of rgb, each 0..1; alpha is ignored.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    // ---- queries ----
    [[nodiscard]] constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // Perceived brightness (Rec. 601 weights).
    [[nodiscard]] float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // ---- static helpers ----
    [[nodiscard]] static Color Lerp(Color from, Color to, float t);
    [[nodiscard]] static Color LerpUnclamped(Color from, Color to, float t);
};

[[nodiscard]] constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
[[nodiscard]] constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel (tinting).
[[nodiscard]] constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
[[nodiscard]] constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
[[nodiscard]] constexpr Color operator*(float f, Color c) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
[[nodiscard]] constexpr Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }
// Approximate, as for Vector4.
[[nodiscard]] constexpr bool operator==(Color x, Color y) { return x.ToVector4() == y.ToVector4(); }
[[nodiscard]] constexpr bool operator!=(Color x, Color y) { return !(x == y); }

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
