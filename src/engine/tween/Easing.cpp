/*
 * Turns progress into eased progress with one closed formula per shape. Within a family, Out is In
 * turned about the centre, 1 - In(1 - t), and InOut plays In at half size up to 0.5 and Out after
 * it, with Back and Elastic using constants of their own there. The enum version of Evaluate
 * clamps t before choosing a helper, so the helpers rely on 0..1; the curve version reads authored
 * keys instead.
 */
#include "engine/tween/Easing.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;
// An angle factor: multiplied by 10t it gives one full swing per 0.3 of t. The InOut factor below,
// multiplied by 20t, gives one per 0.225.
constexpr float ElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float ElasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;
// The Back InOut overshoot is scaled so each half swings as far as the In and Out forms.
constexpr float BackInOutScale = 1.525f;

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPower(float t, int n) {
    // The factor 2^(n - 1) makes the halves meet: for n = 2 at t = 0.5 this side gives 2 x 0.25 =
    // 0.5, and the other 1 - 1 x 0.5 = 0.5.
    if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
    return 1.0f - Power(-2.0f * t + 2.0f, n) * 0.5f;
}

// At 0 the formula would give 2^-10, about 0.001, so the end value is set directly. OutExpo does
// the same at 1.
float InExpo(float t) { return t <= 0.0f ? 0.0f : Mathf::Pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - Mathf::Pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.5f) return Mathf::Pow(2.0f, 20.0f * t - 10.0f) * 0.5f;
    return (2.0f - Mathf::Pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
}

// A quarter of the unit circle; t must not exceed 1, or the root would be taken of a negative
// number.
float InCirc(float t) { return 1.0f - Mathf::Sqrt(1.0f - t * t); }
float OutCirc(float t) { return Mathf::Sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    if (t < 0.5f) return (1.0f - Mathf::Sqrt(1.0f - 4.0f * t * t)) * 0.5f;
    const float u = -2.0f * t + 2.0f;
    return (Mathf::Sqrt(1.0f - u * u) + 1.0f) * 0.5f;
}

// Dips below 0 while t < s / (s + 1), about 0.63 at the default overshoot; s = 0 leaves a plain
// cubic.
float InBack(float t, float s) { return (s + 1.0f) * t * t * t - s * t * t; }
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}
float InOutBack(float t, float s) {
    const float c = s * BackInOutScale;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) * 0.5f;
    }
    // Here u runs from -1 to 0. At t = 0.5 this gives (-(c + 1) + c + 2) / 2 = 0.5, the value the
    // first half reaches at u = 1, whatever the overshoot.
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
}

float InElastic(float t) {
    // The wave is not exactly 0 at the start, so both ends are returned directly.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -Mathf::Pow(2.0f, 10.0f * t - 10.0f) * Mathf::Sin((10.0f * t - 10.75f) * ElasticPeriod);
}
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((10.0f * t - 0.75f) * ElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float wave = Mathf::Sin((20.0f * t - 11.125f) * ElasticInOutPeriod);
    if (t < 0.5f) return -Mathf::Pow(2.0f, 20.0f * t - 10.0f) * wave * 0.5f;
    return Mathf::Pow(2.0f, -20.0f * t + 10.0f) * wave * 0.5f + 1.0f;
}

// Four parabolas of equal steepness that touch 1 at t = 1/d, 2/d, 2.5/d and 1, with dips to 0.75,
// 0.9375 and 0.984375 between. As n is d squared, the first one reaches exactly 1 at 1/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        const float u = t - 1.5f / d;
        return n * u * u + 0.75f;
    }
    if (t < 2.5f / d) {
        const float u = t - 2.25f / d;
        return n * u * u + 0.9375f;
    }
    const float u = t - 2.625f / d;
    return n * u * u + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
    if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
    return (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - Mathf::Cos(t * HalfPi);
    case Ease::OutSine: return Mathf::Sin(t * HalfPi);
    case Ease::InOutSine: return -(Mathf::Cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return OutBack(t, overshoot);
    case Ease::InOutBack: return InOutBack(t, overshoot);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
    }
    // Reached only by a value that is none of the enumerators; it eases linearly.
    return t;
}

float Easing::Evaluate(const AnimationCurve& curve, float t) {
    t = Mathf::Clamp01(t);
    if (curve.length() == 0) return t;
    // Reading the last key needs the empty check above. With that key at 2, t = 0.5 reads the
    // curve at 1; a last key at 0 or before cannot be stretched, so t is used as it is.
    const float lastKeyTime = curve.keys().back().time;
    return curve.Evaluate(lastKeyTime > 0.0f ? t * lastKeyTime : t);
}

} // namespace engine
