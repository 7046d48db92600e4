#pragma once
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/WrapMode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationClip;

// How far a character moved between two playhead times: the position change in its own space at
// the first time, and the turn after it (applied as rotation * deltaRotation).
struct RootMotionDelta {
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
};

// Playhead arithmetic shared by the animator and the legacy player. A playhead time is seconds
// since the clip started and is not wrapped: it grows past the length for repeating clips (and
// runs backward at negative speeds). Once and ClampForever hold at the ends.
class ClipTiming {
public:
    // The time inside the clip that a playhead at `time` shows.
    [[nodiscard]] static float SampleTime(double time, float length, WrapMode wrap);

    // Appends, in the order they are passed, the events of `clip` whose time the playhead crossed
    // moving from `from` to `to`: once per crossing, so a looping clip fires them on every loop.
    // An event exactly at `from` fires only with `includeFrom` (a state just entered there).
    static void CollectEvents(const AnimationClip& clip, double from, double to, WrapMode wrap, bool includeFrom,
                              std::vector<FiredEvent>& out);

    // The clip's root motion between the two playhead times, across any loop wraps.
    [[nodiscard]] static RootMotionDelta RootMotion(const AnimationClip& clip, double from, double to, WrapMode wrap);
};

} // namespace engine
