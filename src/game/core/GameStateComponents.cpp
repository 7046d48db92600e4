#include "game/core/GameStateComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/core/LevelList.h"
#include "game/core/LoadSave.h"
#include "game/core/ServiceComponents.h"
#include "game/core/StandInBaseScreen.h"
#include "game/core/StandInEnemy.h"
#include "game/core/StandInLevelControls.h"
#include "game/hero/CameraController.h"
#include "game/screens/UIManager.h"

void RegisterGameStateComponents() {
    using engine::ComponentRegistry;
    RegisterServiceComponents();
    // The string is what scene files refer to, separate from the C++ class name: when a class is
    // renamed, keep its string or change the scene files with it.
    ComponentRegistry::Register<LoadSave>("LoadSave");
    ComponentRegistry::Register<LevelList>("LevelList");
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<StandInEnemy>("StandInEnemy");
    ComponentRegistry::Register<StandInLevelControls>("StandInLevelControls");
    ComponentRegistry::Register<StandInBaseScreen>("StandInBaseScreen");
}
