#pragma once
#include <string>

#include "engine/base/Fields.h"

namespace engine {

// A moment of a clip that calls the named operation on the behaviours of the animated object
// (as SendMessage does). The receiver reads the arguments from the player's firingEvent().
struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    ENGINE_FIELDS(AnimationEvent, time, functionName, stringParameter, floatParameter, intParameter)
};

// An event whose time the playhead crossed this frame, and the clip it came from (for messages).
struct FiredEvent {
    AnimationEvent event;
    std::string clipName;
};

} // namespace engine
