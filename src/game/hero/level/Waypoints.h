#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"

// Lists its object's child nodes as route points, in child order.
class Waypoints : public engine::Behaviour {
public:
    engine::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f}; // the route's colour in the scene view
    ENGINE_COMPONENT(Waypoints, lineColor)

    // Queries
    [[nodiscard]] std::vector<engine::Ref<engine::Transform>> GetPoints() const { return ChildrenOf(transform()); }
    // The direct children of `node`, in child order; empty for null.
    [[nodiscard]] static std::vector<engine::Ref<engine::Transform>> ChildrenOf(const engine::Transform* node);
};
