#pragma once
#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::queriesHitTriggers says (true unless the game changes it)
    Ignore,
    Collide,
};

// The game's entry to physics: queries, gravity and the layer collision matrix, acting on the
// current world. Casts ignore colliders they start inside of, and results of the "All" queries
// come in no promised order (sort by distance when it matters). Distances are metres; an
// infinite maximum distance is taken as kMaxQueryDistance. Without a world, queries find nothing.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    // Every layer but "Ignore Raycast" (layer 2), the default of casts.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kMaxQueryDistance = 10000.0f;

    // Settings
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    [[nodiscard]] static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    // Layer collision matrix, shared by every world; every layer collides with every layer at
    // first. Ignored pairs neither touch nor send messages, as if the other were not there.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that collide with `layer`, as a mask.
    [[nodiscard]] static int GetLayerCollisionMask(int layer);
    // Takes up moved transforms now; otherwise queries see them from the next physics step on.
    static void SyncTransforms();

    // Ray casts
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider on the segment from `start` to `end`.
    [[nodiscard]] static std::optional<RaycastHit> Linecast(
        Vector3 start, Vector3 end, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sphere casts: a ball of `radius` swept from `origin`; a hit's distance is how far the
    // ball's centre travelled.
    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Overlaps (every layer by default)
    // Colliders touching or inside the sphere; raw pointers for this call only.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool CheckSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace engine
