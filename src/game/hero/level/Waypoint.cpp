/*
 * Lists the children of a waypoint's parent through Waypoints::ChildrenOf, or just the waypoint
 * itself.
 */
#include "game/hero/level/Waypoint.h"

#include "game/hero/level/Waypoints.h"

std::vector<engine::Ref<engine::Transform>> Waypoint::GetPoints() const {
    if (const engine::Transform* parent = transform()->parent()) return Waypoints::ChildrenOf(parent);
    return {engine::Ref<engine::Transform>(transform())};
}
