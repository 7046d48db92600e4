/*
 * Reads the HUD from its singleton slot, so callers must check for null.
 */
#include "game/core/level/ILevelHud.h"

#include "engine/core/Singleton.h"

ILevelHud* ILevelHud::Current() { return engine::Singleton<ILevelHud>::Get(); }
