/*
 * Tests one scene object at a time for the children and points that the ground enemies index
 * without further setup, and words what is lacking as a message for the content author. Register
 * hands the content validator a callback, the callback runs Check, and Check goes through the
 * enemy kinds and then the aim points, stopping at the first fault. An empty optional means "no
 * fault" all the way through, from the two helpers up to the validator.
 */
#include "game/ground/GroundSceneContracts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentValidator.h"
#include "game/ground/Mech.h"
#include "game/ground/Turret.h"
#include "game/ground/Zenitka.h"
#include "game/hero/TargetsContainer.h"

namespace {

std::optional<std::string> NeedsPoints(const engine::GameObject* container, const char* field) {
    if (container == nullptr) return std::string("TargetsContainer.") + field + " is not set: enemies have no point to aim at";
    // A container that is set but empty is a fault of its own, because a random child cannot be
    // picked from none. The null test has to come first, since this line already reads the
    // container.
    if (container->transform()->childCount() == 0)
        return std::string("TargetsContainer.") + field + " '" + container->name() + "' has no child point to aim at";
    return std::nullopt;
}

// An enemy's world health bar at `child`, with its orange fill at 1 and its red one at 2.
std::optional<std::string> NeedsBar(const engine::GameObject& object, const char* kind, int child) {
    const engine::Transform* self = object.transform();
    const std::string at = std::to_string(child);
    // Must precede GetChild below. The index counts from 0, so a bar at child 2 needs at least 3
    // children: with 2, the test 2 <= 2 reports the fault.
    if (self->childCount() <= child)
        return std::string(kind) + " needs its health bar at child " + at + ", and it has " + std::to_string(self->childCount()) + " children";
    const engine::Transform* bar = self->GetChild(child);
    // The red fill at index 2 is the highest one used, hence 3 children; what child 0 is does not
    // matter here.
    if (bar->childCount() < 3)
        return std::string(kind) + "'s health bar '" + bar->gameObject()->name() + "' (child " + at +
               ") needs 3 children (orange fill at 1, red at 2), and it has " + std::to_string(bar->childCount());
    return std::nullopt;
}

} // namespace

std::optional<std::string> GroundSceneContracts::Check(const engine::GameObject& object) {
    if (object.GetComponent<Mech>() != nullptr) {
        const engine::Transform* self = object.transform();
        // The test follows Mech::healthBarChild, but the message spells out "child 2", so a change
        // of the constant needs a change of both Mech texts.
        if (self->childCount() <= Mech::healthBarChild) return std::string("Mech needs its health bar at child 2, and it has ") +
                                                               std::to_string(self->childCount()) + " children";
        const engine::Transform* bar = self->GetChild(Mech::healthBarChild);
        if (bar->childCount() < 3)
            return "Mech's health bar '" + bar->gameObject()->name() + "' (child 2) needs 3 children (orange fill at 1, red at 2), and it has " +
                   std::to_string(bar->childCount());
    }
    if (object.GetComponent<Turret>() != nullptr) {
        if (auto fault = NeedsBar(object, "Turret", Turret::healthBarChild)) return fault;
    }
    if (object.GetComponent<Zenitka>() != nullptr) {
        if (auto fault = NeedsBar(object, "Zenitka", Zenitka::healthBarChild)) return fault;
        // Runs after NeedsBar, which has already turned away a gun without children. There is no
        // tolerance: a local offset of (0, 0.5, 0) gives 0.25, which is above 0 and is reported.
        if (object.transform()->GetChild(Zenitka::basePlatformChild)->localPosition().sqrMagnitude() > 0.0f)
            return std::string("Zenitka's base platform (child 0) must stand at the gun's origin, or the gun falls at once");
    }
    if (const auto* targets = object.GetComponent<TargetsContainer>()) {
        if (auto fault = NeedsPoints(targets->TargetPoints(), "targetPoints")) return fault;
        if (auto fault = NeedsPoints(targets->MissPoints(), "missPoints")) return fault;
    }
    return std::nullopt;
}

void GroundSceneContracts::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ContentValidator::RegisterObjectCheck([](const engine::GameObject& object) -> std::optional<engine::ContentError> {
        // Check returns plain text and knows nothing of the validator; this wrapper turns that
        // text into the validator's own error type.
        std::optional<std::string> fault = Check(object);
        if (!fault) return std::nullopt;
        return engine::ContentError{"", "", "", *fault};
    });
}
