#include "game/core/dev/MyDebug.h"

#include "engine/base/Log.h"

void MyDebug::Log([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    engine::Debug::Log(message);
#endif
}

// Despite its name it writes an ordinary line, as Log does: these are developer notes, not faults.
void MyDebug::LogError([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    engine::Debug::Log(message);
#endif
}
