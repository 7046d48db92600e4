/*
 * Startup fixes both ends of the path and Apply writes a point between them raised by a parabola,
 * so Startup has to run before the first Apply.
 */
#include "engine/tween/JumpPlugin.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace engine::detail {

JumpPlugin::JumpPlugin(Getter getter, Setter setter, Vector3 endValue, float power, int jumps)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), power_(power),
      jumps_(Mathf::Max(1, jumps)) {}

void JumpPlugin::Startup(bool relative) {
    start_ = getter_();
    if (relative) end_ = start_ + end_;
}

void JumpPlugin::Apply(const TweenProgress& progress) {
    const float hops = Mathf::Clamp01(progress.linear) * static_cast<float>(jumps_);
    const float withinHop = hops - Mathf::Floor(hops);
    // With 2 jumps, linear 0.25 gives withinHop 0.5 and the full power_; linear 1 gives withinHop
    // 0, no height.
    const float height = power_ * 4.0f * withinHop * (1.0f - withinHop);
    setter_(Vector3::LerpUnclamped(start_, end_, progress.eased) + Vector3::up * height);
}

} // namespace engine::detail
