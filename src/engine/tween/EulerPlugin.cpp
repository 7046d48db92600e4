/*
 * Tweens a rotation as three Euler angles: Startup or MakeFrom fixes a start and a change, and
 * Apply sets start plus change times progress. After MakeFrom, Startup leaves both alone.
 */
#include "engine/tween/EulerPlugin.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace engine::detail {

EulerPlugin::EulerPlugin(Getter getter, Setter setter, Vector3 endEuler, bool beyond360)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), beyond360_(beyond360) {}

void EulerPlugin::Startup(bool relative) {
    if (isFrom_) return;
    start_ = getter_().eulerAngles();
    change_ = relative ? endEuler_ : ChangeTo(start_, endEuler_);
}

void EulerPlugin::Apply(const TweenProgress& progress) {
    // Cycle 1 with eased 0.5 applies 1.5 times the change.
    const float t = static_cast<float>(progress.cycle) + progress.eased;
    setter_(Quaternion::Euler(start_ + change_ * t));
}

bool EulerPlugin::MakeFrom(bool relative) {
    const Vector3 current = getter_().eulerAngles();
    start_ = relative ? current + endEuler_ : endEuler_;
    // Either way the tween ends at the rotation read above.
    change_ = relative ? -endEuler_ : ChangeTo(start_, current);
    isFrom_ = true;
    setter_(Quaternion::Euler(start_));
    return true;
}

Vector3 EulerPlugin::ChangeTo(Vector3 from, Vector3 to) const {
    // From 350 to 10 this is -340; the shortest way below is +20.
    if (beyond360_) return to - from;
    return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z)};
}

} // namespace engine::detail
