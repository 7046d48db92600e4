/*
 * Converts between RGB and HSV, with hue as a 0..1 turn split into six sectors, and blends colors
 * channel by channel, alpha included.
 */
#include "engine/math/Color.h"

namespace engine {

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (s == 0.0f) return hdr ? Color(v, v, v) : Color(Mathf::Clamp01(v), Mathf::Clamp01(v), Mathf::Clamp01(v));
    // For h = 0.25 and s = v = 1, sector is 1.5, index 1 and fraction 0.5, so q = 0.5 and the
    // result is (0.5, 1, 0).
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    const int index = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
    const float fraction = sector - static_cast<float>(index);
    // p is the lowest channel, q falls across the sector and t rises.
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    Color result;
    switch (index) {
        case 0: result = Color(v, t, p); break;
        case 1: result = Color(q, v, p); break;
        case 2: result = Color(p, v, t); break;
        case 3: result = Color(p, q, v); break;
        case 4: result = Color(t, p, v); break;
        default: result = Color(v, p, q); break;
    }
    if (hdr) return result;
    return {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b), 1.0f};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float maxValue = rgb.maxColorComponent();
    const float minValue = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = maxValue - minValue;
    v = maxValue;
    s = maxValue > 0.0f ? delta / maxValue : 0.0f;
    // Grays have no hue, so 0 is reported and the divisions by delta are skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector = 0.0f;
    // The largest channel picks the base sector. (0.5, 1, 0) gives 2 - 0.5 = 1.5, and so a hue of
    // 0.25.
    if (maxValue == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (maxValue == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    // Reds with more blue than green give a negative sector, which wraps round: (1, 0, 0.5) goes
    // from -0.5 to a hue of about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace engine
