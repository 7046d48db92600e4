/*
 * Registers the pane with its house; without one, nothing watches it.
 */
#include "game/ground/scenery/WindowsConnections.h"

#include "game/ground/scenery/House.h"

ENGINE_COMPONENT_DEFINE(WindowsConnections)

void WindowsConnections::Start() {
    if (House* owner = house.Get()) owner->AddWindowsConnections(this);
}
