#pragma once
#include "engine/base/JsonTypes.h"

namespace engine {

// What a playhead does at the end of a clip. In files it is written by name ("Loop").
enum class WrapMode {
    Default,      // the player decides: a state's loop flag, or the legacy player's own wrap mode
    Once,         // the legacy player stops at the end (the last frame shown) and rewinds
    Loop,
    PingPong,     // forward, then backward, over and over
    ClampForever, // holds the last frame and keeps playing
};

[[nodiscard]] Json ToJsonValue(WrapMode value);
bool FromJsonValue(const Json& in, WrapMode& value, JsonReader& reader);

// Loop and PingPong repeat; everything else holds at the ends.
[[nodiscard]] constexpr bool IsRepeating(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

} // namespace engine
