/*
 * Tests one scene object at a time against the layout the plane levels need and returns the first
 * fault as text. Check looks at which components the object carries, hands an AirContainer on to
 * ContainerFault, and gives nothing when no rule is broken. Register wraps Check for the content
 * validator, which gets the text inside a ContentError. The only state kept is the flag that makes
 * registration happen once.
 */
#include "game/airnaval/PlaneSceneContracts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentValidator.h"
#include "game/airnaval/AirContainer.h"
#include "game/airnaval/AirPlane.h"
#include "game/hero/vehicles/PlaneController.h"

namespace {

// Returns at the first fault, so a container with several shows them one at a time. The null tests
// come before the code that reads through those references.
std::optional<std::string> ContainerFault(const AirContainer& air) {
    const std::pair<const char*, const engine::BoxCollider*> zones[] = {
        {"spawnZone", air.spawnZone.Get()},     {"spawnZoneLeft", air.spawnZoneLeft.Get()},
        {"spawnZoneRight", air.spawnZoneRight.Get()}, {"spawnZoneTop", air.spawnZoneTop.Get()},
        {"followZone", air.followZone.Get()}};
    for (const auto& [field, zone] : zones) {
        if (zone == nullptr) return std::string("AirContainer.") + field + " is not set: its routes have no zone to start or end in";
    }
    if (air.splineContainer.Get() == nullptr) return std::string("AirContainer.splineContainer is not set: new routes have no parent");
    if (air.splines.empty()) return std::string("AirContainer.splines lists no route drawn by hand for the left-top kind");
    for (std::size_t i = 0; i < air.splines.size(); ++i) {
        const engine::Spline* route = air.splines[i].Get();
        const std::string entry = "AirContainer.splines[" + std::to_string(i) + "]";
        if (route == nullptr) return entry + " is not set";
        if (route->PointCount() < 2)
            return entry + " '" + route->name() + "' has " + std::to_string(route->PointCount()) + " points; a route needs two or more";
        // The search is case-sensitive and accepts the word anywhere in the name: "LeftSpline2"
        // passes, "spline2" does not.
        if (route->name().find("Spline") == std::string::npos)
            return entry + " '" + route->name() + "' must have \"Spline\" in its name, or the first plane shot down on it removes it";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PlaneSceneContracts::Check(const engine::GameObject& object) {
    if (object.GetComponent<PlaneController>() != nullptr && object.GetComponentInChildren<AirContainer>(true) == nullptr)
        return std::string("PlaneController has no AirContainer below it: the enemy planes have no routes riding with the hero");
    if (const auto* air = object.GetComponent<AirContainer>()) {
        if (auto fault = ContainerFault(*air)) return fault;
    }
    if (object.GetComponent<AirPlane>() != nullptr) {
        const engine::Transform* self = object.transform();
        // The child count is tested first, so GetChild(0) is asked only of an object that has a
        // child.
        if (self->childCount() == 0 || self->GetChild(0)->childCount() == 0)
            return std::string("AirPlane needs its body container at child 0 with the part the wobble tilts as its child 0");
    }
    return std::nullopt;
}

void PlaneSceneContracts::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The lambda captures nothing and Check is static, so the registered check depends on no
    // object's lifetime.
    engine::ContentValidator::RegisterObjectCheck([](const engine::GameObject& object) -> std::optional<engine::ContentError> {
        std::optional<std::string> fault = Check(object);
        if (!fault) return std::nullopt;
        return engine::ContentError{"", "", "", *fault};
    });
}
