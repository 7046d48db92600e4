#include "game/standin/StandInComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/standin/StandInBaseScreen.h"
#include "game/standin/StandInEnemy.h"
#include "game/standin/StandInLevelControls.h"
#include "game/standin/StandInShotFlight.h"

void RegisterStandInComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<StandInEnemy>("StandInEnemy");
    ComponentRegistry::Register<StandInLevelControls>("StandInLevelControls");
    ComponentRegistry::Register<StandInBaseScreen>("StandInBaseScreen");
    ComponentRegistry::Register<StandInShotFlight>("StandInShotFlight");
}
