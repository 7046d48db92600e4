#pragma once
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "game/core/spatial/APARaycastHit.h"
#include "game/core/spatial/Triangle.h"

class APAOctree;

// Triangle-accurate ray casts through an octree, without colliders. The casts without an
// octree argument go through the scene's APAObjectDictionary and find nothing while there is
// none. Hits come nearest first; hits at equal distances keep the order they were found in
// (node by node, depth first in child order). Every search logs "Search Time: <ms> ms".
class APARaycast {
public:
    static constexpr float epsilon = 0.0001f; // the smallest determinant that is not parallel or a back face

    // Through the dictionary's octree
    // The nearest hit: true and `hit` set, or false and `hit` empty.
    static bool Raycast(const engine::Ray& ray, APARaycastHit& hit);
    [[nodiscard]] static std::vector<APARaycastHit> RaycastAll(const engine::Ray& ray);
    // The hits no farther than `distance` whose object's layer is in `layerMask`.
    [[nodiscard]] static std::vector<APARaycastHit> RaycastAll(const engine::Ray& ray, float distance, int layerMask);

    // Through a given octree
    static bool Raycast(const APAOctree& octree, const engine::Ray& ray, APARaycastHit& hit);
    [[nodiscard]] static std::vector<APARaycastHit> RaycastAll(const APAOctree& octree, const engine::Ray& ray);
    [[nodiscard]] static std::vector<APARaycastHit> RaycastAll(const APAOctree& octree, const engine::Ray& ray, float distance,
                                                               int layerMask);

    // The Möller–Trumbore test with back faces rejected. The distance's sign is not tested: a
    // triangle behind the origin gives a hit at a negative distance.
    [[nodiscard]] static std::optional<APARaycastHit> Intersect(const engine::Ray& ray, const Triangle& triangle);

private:
    static void Search(const APAOctree& node, const engine::Ray& ray, std::vector<APARaycastHit>& hits);
};
