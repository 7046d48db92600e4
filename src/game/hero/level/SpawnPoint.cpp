/*
 * Gets the route by passing its own transform to Waypoints::ChildrenOf.
 */
#include "game/hero/level/SpawnPoint.h"

#include "game/hero/level/Waypoints.h"

std::vector<engine::Ref<engine::Transform>> SpawnPoint::GetWayPoints() const { return Waypoints::ChildrenOf(transform()); }
