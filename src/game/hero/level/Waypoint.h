#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// A route point that lists itself with its siblings.
class Waypoint : public engine::Behaviour {
public:
    ENGINE_COMPONENT(Waypoint)

    // Queries
    // The direct children of the point's parent (the point among them), in child order; a point
    // at the root of its scene lists only itself.
    [[nodiscard]] std::vector<engine::Ref<engine::Transform>> GetPoints() const;
};
