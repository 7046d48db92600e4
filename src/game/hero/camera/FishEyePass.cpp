/*
 * Holds the arithmetic of the noise and the lens as stateless functions: the caller keeps the
 * noise level and threshold between calls, and Apply alone touches the screen and a material.
 */
#include "game/hero/camera/FishEyePass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Screen.h"

float FishEyePass::NextNoiseLevel(float randomAverage, float draw) {
    // With a level of 0.5 and a draw of 1 the mix is 0.55, above the cap, so 0.5445 is returned:
    // the cap is a soft one.
    const float next = noiseKeep * randomAverage + (1.0f - noiseKeep) * draw;
    return next > noiseCap ? next * noisePull : next;
}

float FishEyePass::ShownNoise(float randomAverage, float treshold) {
    return std::max(randomAverage - treshold, 0.0f);
}

float FishEyePass::TresholdFor(float v) {
    // Written as a negated test so that NaN also ends here.
    if (!(v >= 0.0f)) return defaultTreshold;
    return defaultTreshold - defaultTreshold * std::min(v, 1.0f);
}

FishEyePass::Parameters FishEyePass::Compute(int width, int height, float pow, float shownNoise) {
    // 4.442882 x 0.70710677 is pi: the lens bends by tan(pi * pow).
    constexpr float invSqrt2 = 0.70710677f;
    constexpr float piSqrt2 = 4.442882f;
    Parameters values;
    values.screenProp = width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 1.0f;
    // A pow of 0.25 makes the tangent 1 and the result about 0.707.
    values.powMult = invSqrt2 / std::tan(pow * piSqrt2 * invSqrt2);
    values.noisePow = shownNoise;
    return values;
}

FishEyePass::Parameters FishEyePass::Apply(engine::Material& material, float shownNoise) {
    const Parameters values = Compute(engine::Screen::width(), engine::Screen::height(), material.GetFloat("_Pow"), shownNoise);
    material.SetFloat("_ScreenProp", values.screenProp);
    material.SetFloat("_PowMult", values.powMult);
    material.SetFloat("_NoisePow", values.noisePow);
    return values;
}
