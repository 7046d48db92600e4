/*
 * At start, hands itself to its House, if one is set.
 */
#include "game/ground/WindowsConnections.h"

#include "game/ground/House.h"

ENGINE_COMPONENT_DEFINE(WindowsConnections)

void WindowsConnections::Start() {
    if (House* owner = house.Get()) owner->AddWindowsConnections(this);
}
