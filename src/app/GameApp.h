#pragma once
#include "app/AppOptions.h"

// Boots the game's world from the start-up scene and runs it: headless in simulated time, or
// in a window. Returns the process exit code.
int RunGame(const AppOptions& options);
