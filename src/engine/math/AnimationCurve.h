#pragma once

#include "engine/math/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A float over time: cubic Hermite segments between keys, shaped by the keys'
// tangents. Before the first key and after the last the curve holds the end
// value; a single key is a constant and an empty curve reads 0.
class AnimationCurve {
public:
    // ---- construction ----
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between the two keys; equal times give a single key at t1.
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // ---- queries ----
    [[nodiscard]] float Evaluate(float time) const;
    // Sorted by time.
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return sortedKeys; }
    // Number of keys.
    [[nodiscard]] int length() const { return static_cast<int>(sortedKeys.size()); }

    // ---- commands ----
    // Index of the new key, or -1 when a key already sits at that time (the curve is unchanged).
    int AddKey(Keyframe key);
    // Flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    // Replaces every key; they are sorted by time and later duplicates of a time are dropped.
    void SetKeys(std::vector<Keyframe> keys);

private:
    // Kept sorted by time with no two keys at the same time, so Evaluate can search it.
    std::vector<Keyframe> sortedKeys;
};

} // namespace engine
