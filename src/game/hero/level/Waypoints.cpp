/*
 * Collects a node's direct children, without descending further, into the list that both Waypoint
 * and Waypoints return as route points.
 */
#include "game/hero/level/Waypoints.h"

std::vector<engine::Ref<engine::Transform>> Waypoints::ChildrenOf(const engine::Transform* node) {
    std::vector<engine::Ref<engine::Transform>> children;
    if (node == nullptr) return children;
    const int count = node->childCount();
    children.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) children.emplace_back(node->GetChild(k));
    return children;
}
