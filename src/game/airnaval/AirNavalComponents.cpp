/*
 * Registers the component types of the air and naval enemies, after the plane scene contracts,
 * behind a flag that lets the work run once.
 */
#include "game/airnaval/AirNavalComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/airnaval/AirContainer.h"
#include "game/airnaval/AirPlane.h"
#include "game/airnaval/PlaneSceneContracts.h"
#include "game/airnaval/SubmarineMissile.h"

void RegisterAirNavalComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    PlaneSceneContracts::Register();
    using engine::ComponentRegistry;
    // Scene data finds the type by this string, so renaming it breaks scenes that use it.
    ComponentRegistry::Register<AirContainer>("AirContainer");
    ComponentRegistry::Register<AirPlane>("AirPlane");
    ComponentRegistry::Register<SubmarineMissile>("SubmarineMissile");
}
