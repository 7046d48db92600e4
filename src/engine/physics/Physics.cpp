/*
 * Forwards the game's static physics calls to the current PhysicsWorld, so callers hold no world
 * of their own. A cast finds the world's query object through Queries(), makes the direction unit
 * length, caps the distance, and packs mask and trigger choice into one QueryFilter;
 * PhysicsQueries does the search. The Ray and Linecast forms rearrange their arguments and call
 * the origin-and-direction form. The trigger default and the layer matrix are shared by all
 * worlds, while gravity belongs to the current one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Not tied to a world: a change holds for later worlds too, until it is set again.
bool hitTriggersByDefault = true;

// Settles UseGlobal at the moment of the call, so PhysicsQueries sees a plain yes or no. While the
// default is true, UseGlobal and Collide both give true and Ignore gives false.
detail::QueryFilter FilterOf(int layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal ? hitTriggersByDefault
                                                                    : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

// NaN comes back as 0, which finds nothing.
float CastLength(float maxDistance) {
    // This test has to come first: comparisons with NaN are false, so std::min would hand the NaN
    // through.
    if (std::isnan(maxDistance)) return 0.0f;
    // Infinity becomes 10000 and 25 stays 25. A negative length passes unchanged; PhysicsQueries
    // finds nothing for it.
    return std::min(maxDistance, Physics::kMaxQueryDistance);
}

// The result points into the current world, so it is fetched anew for each query and not kept.
const detail::PhysicsQueries* Queries() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world != nullptr ? &world->queries() : nullptr;
}

} // namespace

// Settings

Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Readers get a usable value even before a world runs.
    return world != nullptr ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

// Unlike the getter, this has no fallback: without a world the value is dropped, not kept for the
// next one.
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        Debug::LogError("Physics: SetGravity needs a running world; gravity unchanged");
        return;
    }
    world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() { return hitTriggersByDefault; }

void Physics::SetQueriesHitTriggers(bool hitTriggers) { hitTriggersByDefault = hitTriggers; }

// Asks for no world, so pairs can be set before one exists.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    detail::LayerCollisionMatrix::Ignore(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return detail::LayerCollisionMatrix::IsIgnored(layerA, layerB);
}

int Physics::GetLayerCollisionMask(int layer) { return detail::LayerCollisionMatrix::CollisionMask(layer); }

void Physics::SyncTransforms() {
    // With no world there is nothing to bring up to date, so this stays silent where SetGravity
    // logs an error.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->SyncTransforms();
}

// Ray casts

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    if (queries == nullptr) return std::nullopt;
    // PhysicsQueries ends the ray at origin + direction * distance, so the direction must have
    // unit length: one of length 2 would double the reach.
    return queries->Raycast(origin, direction.normalized(), CastLength(maxDistance), FilterOf(layerMask, triggers));
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    if (queries == nullptr) return {};
    return queries->RaycastAll(origin, direction.normalized(), CastLength(maxDistance), FilterOf(layerMask, triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

// The span gives both direction and reach: from (0,0,0) to (3,0,4) casts 5 metres. Equal ends give
// a reach of 0 and find nothing, and a segment longer than kMaxQueryDistance is searched only that
// far.
std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
    const Vector3 span = end - start;
    return Raycast(start, span, span.magnitude(), layerMask, triggers);
}

// Sphere casts

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    if (queries == nullptr) return std::nullopt;
    // The radius goes on as given; PhysicsQueries deals with zero, negative and NaN values.
    return queries->SphereCast(origin, radius, direction.normalized(), CastLength(maxDistance),
                               FilterOf(layerMask, triggers));
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    if (queries == nullptr) return {};
    return queries->SphereCastAll(origin, radius, direction.normalized(), CastLength(maxDistance),
                                  FilterOf(layerMask, triggers));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

// Overlaps

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    if (queries == nullptr) return {};
    return queries->OverlapSphere(position, radius, FilterOf(layerMask, triggers));
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    const detail::PhysicsQueries* queries = Queries();
    // The null test comes first, so without a world the answer is false.
    return queries != nullptr && queries->CheckSphere(position, radius, FilterOf(layerMask, triggers));
}

} // namespace engine
