/*
 * Startup stores the resting value and Apply writes it plus a damped sine along punch_, never
 * building on the previous write.
 */
#include "engine/tween/PunchPlugin.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace engine::detail {

PunchPlugin::PunchPlugin(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch),
      halfSwings_(Mathf::Max(2, Mathf::TruncToInt(static_cast<float>(vibrato) * duration))),
      elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchPlugin::Startup(bool /*relative*/) { start_ = getter_(); }

void PunchPlugin::Apply(const TweenProgress& progress) {
    const float t = Mathf::Clamp01(progress.eased);
    // With halfSwings_ 4, t = 0.125 gives sin(pi / 2) = 1, which 1 - t then damps to 0.875.
    float swing = Mathf::Sin(Mathf::PI * static_cast<float>(halfSwings_) * t);
    if (swing < 0.0f) swing *= elasticity_;
    setter_(start_ + punch_ * (swing * (1.0f - t)));
}

} // namespace engine::detail
