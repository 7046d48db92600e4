/*
 * Registers the service components under the names scene files use; RegisterGameStateComponents
 * calls this first, so its callers get both sets.
 */
#include "game/core/ServiceComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/core/ABChanger.h"
#include "game/core/ABConfig.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/AppmetricaManager.h"
#include "game/core/GameManager.h"
#include "game/core/TestRemConf.h"

void RegisterServiceComponents() {
    using engine::ComponentRegistry;
    // Each string must stay equal to the name in the scene files, even when the class behind it is
    // renamed.
    ComponentRegistry::Register<ABConfig>("ABConfig");
    ComponentRegistry::Register<ABChanger>("ABChanger");
    ComponentRegistry::Register<TestRemConf>("TestRemConf");
    ComponentRegistry::Register<AnalyticsSend>("AnalyticsSend");
    ComponentRegistry::Register<AppmetricaManager>("AppmetricaManager");
    ComponentRegistry::Register<GameManager>("GameManager");
}
