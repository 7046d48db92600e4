#pragma once
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// Runs code the engine does not own (game callbacks, handlers, hooks) so that nothing it throws
// crosses into the frame: a throw is logged as an exception, "<what> threw: <message>", and the
// caller goes on. `describe` is called only when something was thrown, so the hot path builds no
// text. Returns whether the call finished without throwing.
template <class Describe, class Call>
bool GuardedCall(Describe&& describe, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(std::string(describe()) + " threw: " + e.what());
    } catch (...) {
        Debug::LogException(std::string(describe()) + " threw");
    }
    return false;
}

} // namespace engine
