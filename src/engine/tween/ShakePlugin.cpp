/*
 * Startup reads the resting value and draws a list of random offsets; Apply walks that list,
 * blending from one offset to the next on top of the resting value. Nothing is drawn in Apply, so
 * equal progress gives equal output.
 */
#include "engine/tween/ShakePlugin.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine::detail {

ShakePlugin::ShakePlugin(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato,
                         float randomness, bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength),
      count_(Mathf::Max(2, Mathf::TruncToInt(static_cast<float>(vibrato) * duration))),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {}

void ShakePlugin::Startup(bool /*relative*/) {
    start_ = getter_();
    DrawOffsets();
}

void ShakePlugin::DrawOffsets() {
    offsets_.assign(static_cast<std::size_t>(count_), Vector3::zero);
    Vector3 direction = Random::onUnitSphere();
    // Stops one short so that the last entry stays zero. count_ is at least 2, so the fade never
    // divides by zero; 5 offsets fade as 1, 0.75, 0.5, 0.25.
    for (int i = 0; i + 1 < count_; ++i) {
        if (i > 0) {
            const float turn = Random::Range(-randomness_, randomness_);
            direction = (Quaternion::AngleAxis(turn, Random::onUnitSphere()) * -direction).normalized();
        }
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count_ - 1) : 1.0f;
        offsets_[static_cast<std::size_t>(i)] = Vector3::Scale(direction, strength_) * fade;
    }
}

void ShakePlugin::Apply(const TweenProgress& progress) {
    if (offsets_.empty()) return;
    const float along = Mathf::Clamp01(progress.eased) * static_cast<float>(count_);
    // At full progress along equals count_, so the index is capped and within becomes 1, landing
    // on the zero entry.
    const int index = Mathf::Min(Mathf::FloorToInt(along), count_ - 1);
    const float within = Mathf::Clamp01(along - static_cast<float>(index));
    const Vector3 from = index == 0 ? Vector3::zero : offsets_[static_cast<std::size_t>(index - 1)];
    const Vector3 to = offsets_[static_cast<std::size_t>(index)];
    setter_(start_ + Vector3::LerpUnclamped(from, to, within));
}

} // namespace engine::detail
