#pragma once

namespace engine {

class AnimationCurve;

// Shapes of a tween's progress over time. Each family comes as In (slow start), Out (slow end)
// and InOut (both). Tweens default to OutQuad and sequences to Linear.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The standard easing formulas: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1.
// Back and Elastic overshoot on the way.
class Easing {
public:
    // How far the Back family swings past its ends (about 10 %).
    static constexpr float DefaultOvershoot = 1.70158f;

    // `t` outside 0..1 is clamped.
    [[nodiscard]] static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
    // An authored curve used as an ease: its time axis is stretched so the last key sits at 1.
    // A curve with no keys eases linearly.
    [[nodiscard]] static float Evaluate(const AnimationCurve& curve, float t);
};

} // namespace engine
