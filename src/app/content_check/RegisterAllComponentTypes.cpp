#include "app/content_check/RegisterAllComponentTypes.h"

#include "game/core/GameBoot.h"

void RegisterAllComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The game's boot owns the one list of every module's registration call, so the content
    // check and the game can never disagree on which types content may name.
    GameBoot::RegisterComponents();
}
