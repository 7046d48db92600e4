/*
 * Hands out the world's single instance by reference, so writes are seen by later callers.
 */
#include "game/core/level/RuntimeGameSettings.h"

#include "engine/core/WorldLocal.h"

RuntimeGameSettings& RuntimeGameSettings::Current() { return engine::WorldLocal<RuntimeGameSettings>(); }
