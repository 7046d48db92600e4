#pragma once
#include <functional>

#include "app/AppOptions.h"

namespace engine {
class World;
}

// The desktop program: one resizable window with an OpenGL 3.3 core context, the game's world
// paced to the wall clock, the mouse as finger 0. `boot` fills the fresh world with the game
// (scenes, services) and starts the first scene. Returns the exit code.
int RunWindow(const AppOptions& options, const std::function<bool(engine::World&)>& boot);
