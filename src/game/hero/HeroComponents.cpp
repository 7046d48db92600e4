#include "game/hero/HeroComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/hero/CameraController.h"
#include "game/hero/CameraShake.h"

void RegisterHeroComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<CameraShake>("CameraShake");
}
