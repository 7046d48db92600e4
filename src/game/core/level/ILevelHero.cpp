/*
 * Looks the hero up afresh per call; no hero means no tank level.
 */
#include "game/core/level/ILevelHero.h"

#include "engine/core/Singleton.h"

ILevelHero* ILevelHero::Current() { return engine::Singleton<ILevelHero>::Get(); }

bool ILevelHero::IsTankLevel() {
    const ILevelHero* hero = Current();
    return hero != nullptr && hero->IsTankMode();
}
