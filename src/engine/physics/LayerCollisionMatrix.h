#pragma once
#include <cstdint>

namespace engine::detail {

// Which layers collide with which: one table for the process, as layer names are. Every layer
// collides with every layer until the game says otherwise. Physics worlds compare `version` to
// learn that pairs must be filtered again.
class LayerCollisionMatrix {
public:
    static void Ignore(int layerA, int layerB, bool ignore);
    [[nodiscard]] static bool IsIgnored(int layerA, int layerB);
    // Whether any layer of `layersA` collides with any layer of `layersB` (bit i = layer i).
    [[nodiscard]] static bool AnyCollide(int layersA, int layersB);
    // The mask of layers that collide with `layer`.
    [[nodiscard]] static int CollisionMask(int layer);
    [[nodiscard]] static std::uint64_t version();
    // Every layer collides with every layer again.
    static void Reset();
};

} // namespace engine::detail
