#pragma once
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Fields.h"
#include "engine/data/AssetRef.h"

namespace engine {

// A state of an animator: the clip it plays and how fast. A state without a clip poses nothing
// and lasts 1 s (so exit times still work on it).
struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1.0f;
    // A float parameter the speed is multiplied by (negative plays backward); empty for none.
    std::string speedParameter;
    // Overrides the clip's wrap mode: on repeats, off holds the last frame. Unset: the clip's
    // Loop and PingPong repeat, everything else holds.
    std::optional<bool> loop;
    ENGINE_FIELDS(AnimatorState, name, clip, speed, speedParameter, loop)
};

} // namespace engine
