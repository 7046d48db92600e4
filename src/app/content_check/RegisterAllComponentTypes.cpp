#include "app/content_check/RegisterAllComponentTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/core/AdsAndConsentTypes.h"
#include "game/core/CoreComponents.h"
#include "game/core/DevToolComponents.h"
#include "game/core/GameStateComponents.h"

void RegisterAllComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its one registration call here as it lands (the UI's, physics', audio's,
    // then the game subsystems' own); a type not registered here is reported as unknown by the
    // content check and refused by the game's loader.
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationTypes();
    RegisterCoreComponents();
    RegisterAdsAndConsentTypes();
    RegisterDevToolComponents();
    RegisterGameStateComponents();
}
