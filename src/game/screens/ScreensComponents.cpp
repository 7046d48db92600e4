#include "game/screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/screens/ButtonToShotUI.h"
#include "game/screens/MoneySpawn.h"
#include "game/screens/UIGDPRClose.h"
#include "game/screens/UIManager.h"

void RegisterScreensComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<UIGDPRClose>("UIGDPRClose");
    ComponentRegistry::Register<ButtonToShotUI>("ButtonToShotUI");
    ComponentRegistry::Register<MoneySpawn>("MoneySpawn");
}
