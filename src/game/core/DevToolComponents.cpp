/*
 * Registers developer aids, along with the static batcher and object dictionary, under their class
 * names. No build switch guards the list, so these names are registered in every build that calls
 * the function.
 */
#include "game/core/DevToolComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/core/APAObjectDictionary.h"
#include "game/core/Dev.h"
#include "game/core/LogUI.h"
#include "game/core/PreloadTank.h"
#include "game/core/PreloadTest.h"
#include "game/core/RuntimeStaticBatcher.h"
#include "game/core/Test.h"

void RegisterDevToolComponents() {
    static bool registered = false;
    if (registered) return;
    // Later calls stop at the check above, so no name is registered twice from here.
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Dev>("Dev");
    ComponentRegistry::Register<LogUI>("LogUI");
    ComponentRegistry::Register<PreloadTest>("PreloadTest");
    ComponentRegistry::Register<PreloadTank>("PreloadTank");
    ComponentRegistry::Register<RuntimeStaticBatcher>("RuntimeStaticBatcher");
    ComponentRegistry::Register<APAObjectDictionary>("APAObjectDictionary");
    ComponentRegistry::Register<Test>("Test");
}
