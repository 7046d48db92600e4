#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {
class Collider;
}

namespace engine::detail {

struct PhysicsTables;
struct QueryHit;

// Which colliders a query may report.
struct QueryFilter {
    int layerMask = -1;     // bit i = layer i, read from each collider's object at query time
    bool hitTriggers = true;
};

// Ray casts, sphere casts and overlaps against one physics world, as the world stands at the
// call. A cast ignores colliders it starts inside of (a sphere cast: that its sphere overlaps
// at the start), and a non-convex mesh is seen only from the front of its faces. Results of the
// "all" queries hold one hit per collider in no promised order. Directions must be unit length.
class PhysicsQueries {
public:
    PhysicsQueries(btCollisionWorld& world, const PhysicsTables& tables) : world_(world), tables_(tables) {}

    [[nodiscard]] std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                                    QueryFilter filter) const;
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                     QueryFilter filter) const;
    [[nodiscard]] std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float distance,
                                                       QueryFilter filter) const;
    [[nodiscard]] std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                        float distance, QueryFilter filter) const;
    // Colliders touching or inside the sphere; raw pointers for this call only.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter) const;
    [[nodiscard]] bool CheckSphere(Vector3 center, float radius, QueryFilter filter) const;

private:
    [[nodiscard]] std::vector<QueryHit> CastRay(Vector3 origin, Vector3 direction, float distance, QueryFilter filter,
                                                bool all) const;
    [[nodiscard]] std::vector<QueryHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float distance,
                                                   QueryFilter filter, bool nearestOnly) const;
    [[nodiscard]] static RaycastHit ToHit(const QueryHit& hit);

    btCollisionWorld& world_;
    const PhysicsTables& tables_;
};

} // namespace engine::detail
