/*
 * Registers two component types under their scene-file names, behind a function-local flag that
 * makes every call after the first return at once.
 */
#include "game/standin/StandInComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/standin/StandInBaseScreen.h"
#include "game/standin/StandInWorldMap.h"

void RegisterStandInComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StandInBaseScreen>("StandInBaseScreen");
    ComponentRegistry::Register<StandInWorldMap>("StandInWorldMap");
}
