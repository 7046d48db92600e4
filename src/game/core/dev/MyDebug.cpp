#include "game/core/dev/MyDebug.h"

#include "engine/base/Log.h"

void MyDebug::Log([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    engine::Debug::Log(message);
#endif
}

void MyDebug::LogError([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
    engine::Debug::LogError(message);
#endif
}
