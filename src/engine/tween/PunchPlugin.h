#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Kicks a vector towards `punch` and lets it swing back and forth around where it started,
// fading out and ending exactly where it started.
class PunchPlugin final : public ITweenPlugin {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // `vibrato` is swings per second (at least two swings in all); `elasticity` 0..1 is how far
    // a swing goes past the start, against the punch (0: not at all, 1: as far as the punch).
    PunchPlugin(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

    void Startup(bool relative) override;
    void Apply(const TweenProgress& progress) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 punch_;
    Vector3 start_;
    int halfSwings_;
    float elasticity_;
};

} // namespace engine::detail
