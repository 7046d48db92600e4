/*
 * Binds component classes to the names that scenes use for them, through one function guarded by a
 * static flag, so the engine's registry receives each pair on the first call only.
 */
#include "game/screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/screens/ButtonToShotUI.h"
#include "game/screens/CoinUi.h"
#include "game/screens/DefeatUI.h"
#include "game/screens/FontCache.h"
#include "game/screens/HeroHealBar.h"
#include "game/screens/MoneyMove.h"
#include "game/screens/StydioLogo.h"
#include "game/screens/TextDamageUI.h"
#include "game/screens/MoneySpawn.h"
#include "game/screens/UIGDPRClose.h"
#include "game/screens/UIManager.h"
#include "game/screens/VictoryUITank.h"
#include "game/screens/WinStandart.h"

// The flag goes up before the first registration, so a repeated call returns without touching the
// registry. It is a plain bool with no locking, which suits calls from one thread.
void RegisterScreensComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    // The string is the lookup key and the template argument the class. They are independent, so a
    // class can be renamed in code while its scene name stays.
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<WinStandart>("WinStandart");
    ComponentRegistry::Register<VictoryUITank>("VictoryUITank");
    ComponentRegistry::Register<DefeatUI>("DefeatUI");
    ComponentRegistry::Register<LoseDroneUI>("LoseDroneUI");
    ComponentRegistry::Register<UIGDPRClose>("UIGDPRClose");
    ComponentRegistry::Register<ButtonToShotUI>("ButtonToShotUI");
    ComponentRegistry::Register<MoneySpawn>("MoneySpawn");
    ComponentRegistry::Register<MoneyMove>("MoneyMove");
    ComponentRegistry::Register<HeroHealBar>("HeroHealBar");
    ComponentRegistry::Register<TextDamageUI>("TextDamageUI");
    ComponentRegistry::Register<FontCache>("FontCache");
    ComponentRegistry::Register<StydioLogo>("StydioLogo");
    ComponentRegistry::Register<CoinUi>("CoinUi");
}
