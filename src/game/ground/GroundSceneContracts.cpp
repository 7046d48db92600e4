#include "game/ground/GroundSceneContracts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentValidator.h"
#include "game/ground/Mech.h"
#include "game/hero/TargetsContainer.h"

namespace {

std::optional<std::string> NeedsPoints(const engine::GameObject* container, const char* field) {
    if (container == nullptr) return std::string("TargetsContainer.") + field + " is not set: enemies have no point to aim at";
    if (container->transform()->childCount() == 0)
        return std::string("TargetsContainer.") + field + " '" + container->name() + "' has no child point to aim at";
    return std::nullopt;
}

} // namespace

std::optional<std::string> GroundSceneContracts::Check(const engine::GameObject& object) {
    if (object.GetComponent<Mech>() != nullptr) {
        const engine::Transform* self = object.transform();
        if (self->childCount() <= Mech::healthBarChild) return std::string("Mech needs its health bar at child 2, and it has ") +
                                                               std::to_string(self->childCount()) + " children";
        const engine::Transform* bar = self->GetChild(Mech::healthBarChild);
        if (bar->childCount() < 3)
            return "Mech's health bar '" + bar->gameObject()->name() + "' (child 2) needs 3 children (orange fill at 1, red at 2), and it has " +
                   std::to_string(bar->childCount());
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
        std::optional<std::string> fault = Check(object);
        if (!fault) return std::nullopt;
        return engine::ContentError{"", "", "", *fault};
    });
}
