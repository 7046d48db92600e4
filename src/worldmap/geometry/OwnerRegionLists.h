#pragma once
#include <functional>
#include <vector>

namespace WorldMap {

// Where the map's geometry reads each owner's regions (in the order the owner took them): the
// data controller's ownership lists. The controller installs itself as the source when it loads;
// until one is installed no owner has a list. One source per world.
class OwnerRegionLists {
public:
    // The regions of an owner; null when it has no entry.
    using Source = std::function<const std::vector<int>*(int ownerId)>;

    static void Install(Source source);
    // Null without a source or without an entry for the owner.
    [[nodiscard]] static const std::vector<int>* Find(int ownerId);
};

} // namespace WorldMap
