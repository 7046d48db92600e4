#pragma once
#include <string>
#include <string_view>

namespace engine {

// What an animator reports about the state it plays (or is fading into).
struct AnimatorStateInfo {
    std::string name;      // empty when there is no state
    int shortNameHash = 0; // StringToHash(name)
    // Loops played so far plus the fraction of the current one: it grows past 1 in a repeating
    // state, and also in a holding one (the pose stays on the last frame).
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one loop at speed 1
    float speed = 1.0f;  // the state's own speed
    float speedMultiplier = 1.0f;
    bool loop = false;

    // The short name, or the name under the layer ("Base Layer.Walk").
    [[nodiscard]] bool IsName(std::string_view stateName) const;
    // The id of a state name, the same in every run.
    [[nodiscard]] static int StringToHash(std::string_view text);
};

} // namespace engine
