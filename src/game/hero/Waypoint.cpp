/*
 * Lists the points under this waypoint's parent, itself among them; a waypoint without a parent
 * yields just itself.
 */
#include "game/hero/Waypoint.h"

#include "game/hero/Waypoints.h"

std::vector<engine::Ref<engine::Transform>> Waypoint::GetPoints() const {
    if (const engine::Transform* parent = transform()->parent()) return Waypoints::ChildrenOf(parent);
    return {engine::Ref<engine::Transform>(transform())};
}
