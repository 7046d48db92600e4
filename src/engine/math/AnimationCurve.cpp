/*
 * Stores keys sorted by time and interpolates between neighbours. The constructors that take keys,
 * the factories and SetKeys all insert through AddKey, which turns away non-finite and duplicate
 * times. Evaluate depends on this for its binary search and for a non-zero span in
 * EvaluateSegment.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cubic Hermite interpolation with s running from 0 to 1 across the segment. Tangents are value
// per unit of time, so they are scaled by span. From (0, 0) to (2, 10) with flat tangents, time
// 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // A non-finite tangent makes the segment a step that holds the earlier value; in the formula
    // it would give infinity or NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

bool EarlierThan(const Keyframe& key, float time) { return key.time < time; }

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (sortedKeys.empty()) return 0.0f;
    // NaN fails both range tests below, and lower_bound would then return begin(), leaving `next -
    // 1` before the first key.
    if (std::isnan(time)) return sortedKeys.front().value;
    if (time <= sortedKeys.front().time) return sortedKeys.front().value;
    if (time >= sortedKeys.back().time) return sortedKeys.back().value;
    const auto next = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), time, EarlierThan);
    // An exact hit must return the key's own value, because a stepped segment would still give the
    // previous key's.
    if (next->time == time) return next->value;
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    // A NaN time would break the ordering that lower_bound relies on.
    if (!std::isfinite(key.time)) return -1;
    const auto position = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), key.time, EarlierThan);
    if (position != sortedKeys.end() && position->time == key.time) return -1;
    const auto inserted = sortedKeys.insert(position, key);
    return static_cast<int>(inserted - sortedKeys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    sortedKeys.erase(sortedKeys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    sortedKeys.clear();
    sortedKeys.reserve(keys.size());
    for (const Keyframe& key : keys) AddKey(key);
}

} // namespace engine
