/*
 * Holds the installed source in a per-world slot, where a later Install replaces the earlier one
 * and Find asks it afresh at each call.
 */
#include "worldmap/geometry/OwnerRegionLists.h"

#include <utility>

#include "engine/core/WorldLocal.h"

namespace WorldMap {
namespace {

struct InstalledSource {
    OwnerRegionLists::Source source;
};

} // namespace

void OwnerRegionLists::Install(Source source) { engine::WorldLocal<InstalledSource>().source = std::move(source); }

const std::vector<int>* OwnerRegionLists::Find(int ownerId) {
    const Source& source = engine::WorldLocal<InstalledSource>().source;
    // Calling an empty std::function would throw.
    return source ? source(ownerId) : nullptr;
}

} // namespace WorldMap
