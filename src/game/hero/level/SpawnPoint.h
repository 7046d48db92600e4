#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// A spawn point whose child nodes are the route points of what it spawns.
class SpawnPoint : public engine::Behaviour {
public:
    ENGINE_COMPONENT(SpawnPoint)

    // Queries
    // The direct children, in child order.
    [[nodiscard]] std::vector<engine::Ref<engine::Transform>> GetWayPoints() const;
};
