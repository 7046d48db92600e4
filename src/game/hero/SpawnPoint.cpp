/*
 * Takes the spawn point's way points from its own child transforms.
 */
#include "game/hero/SpawnPoint.h"

#include "game/hero/Waypoints.h"

std::vector<engine::Ref<engine::Transform>> SpawnPoint::GetWayPoints() const { return Waypoints::ChildrenOf(transform()); }
