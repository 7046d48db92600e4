#pragma once

namespace engine {
class Material;
}

// The numbers of the drone's goggle image that both post-process components share: the noise
// that flickers over it, how much of that noise shows, and the fish-eye values the material
// reads ("_ScreenProp", "_PowMult", "_NoisePow", from its own "_Pow").
class FishEyePass {
public:
    static constexpr float noiseCap = 0.5f;       // a smoothed level above it is pulled down each step
    static constexpr float noisePull = 0.99f;
    static constexpr float noiseKeep = 0.9f;      // weight of the old level in the smoothing
    static constexpr float defaultTreshold = 0.5f;

    struct Parameters {
        float screenProp = 0.0f; // screen height / width
        float powMult = 0.0f;    // (1/sqrt 2) / tan(pi * pow)
        float noisePow = 0.0f;   // the noise shown
    };

    // One physics step of the smoothed noise level from a uniform draw in 0..1.
    [[nodiscard]] static float NextNoiseLevel(float randomAverage, float draw);
    // The noise shown for a level: what lies above the threshold, else 0.
    [[nodiscard]] static float ShownNoise(float randomAverage, float treshold);
    // The threshold for an interference of `v`: 0.5 at 0 (and below), 0 from 1 on.
    [[nodiscard]] static float TresholdFor(float v);
    // The values for a screen of `width` x `height` pixels and a material whose "_Pow" is `pow`.
    [[nodiscard]] static Parameters Compute(int width, int height, float pow, float shownNoise);
    // Computes from the screen and the material's own "_Pow" and writes the three values on it.
    static Parameters Apply(engine::Material& material, float shownNoise);
};
