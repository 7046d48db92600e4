#include "app/content_check/RegisterAllComponentTypes.h"

void RegisterAllComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each module adds its one registration call here as it lands (RegisterRenderComponents(),
    // RegisterUiComponents(), the game subsystems' own); until then content may use only
    // objects, poses and templates, and any component type in a file is reported as unknown.
}
