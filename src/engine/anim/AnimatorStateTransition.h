#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"
#include "engine/base/Fields.h"

namespace engine {

// A move from one state (or from any state) to another, taken when all its conditions hold and,
// with an exit time, once the source state's normalised time reaches it. Nothing interrupts a
// transition under way. Any-state transitions are tested first, then those of the current
// state, each in the order listed; the first that holds is taken and clears its triggers.
struct AnimatorStateTransition {
    static constexpr const char* kAnyState = "Any State";

    std::string from; // a state's name, or "Any State"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state. Below 1 in a repeating state it is tested on each
    // loop as the playhead passes it; otherwise once the playhead is at or past it.
    float exitTime = 1.0f;
    // Crossfade length: seconds with hasFixedDuration, else a fraction of the source state.
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f; // normalised time the destination starts at
    // For any-state transitions: whether one may restart the state that is playing.
    bool canTransitionToSelf = false;
    ENGINE_FIELDS(AnimatorStateTransition, from, to, conditions, hasExitTime, exitTime, duration, hasFixedDuration, offset,
                  canTransitionToSelf)

    [[nodiscard]] bool IsFromAnyState() const { return from == kAnyState; }
};

} // namespace engine
