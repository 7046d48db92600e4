/*
 * Runs ray casts, sphere sweeps and overlap tests in a Bullet world and turns what they touch into
 * RaycastHits or colliders. Each query builds a collector, a Bullet callback holding the filter
 * and the record tables. Bullet asks needsCollision about an object first, then passes touches to
 * addSingleResult, which looks up the collider's record, applies the filter and stores the hit.
 * Hits hold a fraction of the cast until ToHit turns it into metres, so the cast's length must be
 * filled in before that.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

// One collider a cast touched.
struct QueryHit {
    const ColliderRecord* record;
    float fraction; // of the cast's length
    Vector3 point;
    Vector3 normal;
    // Zero while collecting; CastRay and Survivors fill it in afterwards.
    float length;   // of the whole cast
};

namespace {

// A sweep that reaches its first contact this early began overlapping it.
constexpr float kStartOverlapFraction = 1e-6f;
// The smallest overlap sphere Bullet handles well (metres).
constexpr float kMinimumSphereRadius = 1e-4f;

// The exact test, made against the collider as it is now and not as it was at the last step. A
// record whose component is gone is refused. With mask 5, layer 2 passes (5 & 4 is 4) and layer 1
// does not (5 & 2 is 0).
bool Accepts(const ColliderRecord& record, const QueryFilter& filter) {
    const Collider* collider = record.collider.Get();
    if (collider == nullptr || (!filter.hitTriggers && collider->isTrigger())) return false;
    const int layer = collider->gameObject()->layer();
    return (filter.layerMask & (1 << layer)) != 0;
}

// A cheap first look at a whole Bullet object before its shapes are tested.
bool MayHit(const btBroadphaseProxy* proxy, const QueryFilter& filter, const PhysicsTables& tables) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsObjectInfo* info = object != nullptr ? PhysicsTables::InfoOf(*object) : nullptr;
    // A wrong yes here costs only some shape tests, but a wrong no loses hits, so doubtful objects
    // must get through.
    if (info == nullptr || !info->isSolid) return false;
    // The layers noted at the last step all pass: each hit is checked again as it comes in.
    const bool layersPass = (filter.layerMask & info->layerBits) == info->layerBits;
    // With mask 6, an object on layer bits 2 passes at once; one on bits 3 has a layer outside the
    // mask and goes on to the slower check.
    if (layersPass && (filter.hitTriggers || !info->isTrigger)) return true;
    // Otherwise ask the objects themselves, whose layers may have changed since.
    if (info->kind == PhysicsObjectKind::Collider) {
        const ColliderRecord* record = tables.colliders.Get(info->record);
        return record != nullptr && Accepts(*record, filter);
    }
    const BodyRecord* body = tables.bodies.Get(info->record);
    if (body == nullptr) return false;
    // One acceptable child lets the whole body through; addSingleResult later refuses hits on the
    // others.
    return std::any_of(body->children.begin(), body->children.end(), [&](PhysicsId id) {
        const ColliderRecord* child = tables.colliders.Get(id);
        return child != nullptr && Accepts(*child, filter);
    });
}

// Keeps the nearest hit of each collider.
void KeepNearest(std::vector<QueryHit>& hits, const QueryHit& hit);

// Whether the triangle of a one-sided mesh that a sweep touched turns its back to the sweep.
bool FacesAway(const ColliderRecord& record, const btCollisionObject& object, int triangle, const btVector3& direction) {
    const auto& indices = record.shape.indices;
    const auto first = static_cast<std::size_t>(triangle) * 3;
    // An index of -1 (no part given) or one past the end counts as facing the sweep, so the hit is
    // kept.
    if (triangle < 0 || first + 2 >= indices.size()) return false;
    const auto& v = record.shape.vertices;
    const btVector3& a = v[static_cast<std::size_t>(indices[first])];
    const btVector3& b = v[static_cast<std::size_t>(indices[first + 1])];
    const btVector3& c = v[static_cast<std::size_t>(indices[first + 2])];
    // The winding a, b, c gives the front, and only the sign counts, so it is not normalized. In
    // an unrotated object the corners (0,0,0), (1,0,0), (0,1,0) face +z: a sweep along -z gives -1
    // and is kept, one along +z gives 1 and faces away, as does an edge-on sweep at 0.
    const btVector3 front = object.getWorldTransform().getBasis() * (b - a).cross(c - a);
    return front.dot(direction) >= 0;
}

// Collects ray hits: the nearest of each collider with `all`, else the single nearest. Bullet
// takes the value addSingleResult returns as the new limit of the search, so returning
// m_closestHitFraction unchanged refuses a hit without shortening the ray. In `all` mode it is
// never lowered, which keeps farther colliders in reach.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsTables& tables, QueryFilter filter, bool all, const btVector3& from, const btVector3& to)
        : tables_(tables), filter_(filter), all_(all), from_(from), to_(to) {
        // One-sided meshes: a ray from inside a closed mesh sees nothing of it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_, tables_); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_collisionObject;
        // For a compound shape Bullet passes the child's index in m_triangleIndex; ColliderAt
        // needs it to tell which collider of a body was hit.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* record = tables_.ColliderAt(object, child);
        const float fraction = result.m_hitFraction;
        // A ray that starts on a surface is leaving it.
        if (record == nullptr || !Accepts(*record, filter_) || fraction <= 0.0f) return m_closestHitFraction;
        if (!all_ && fraction >= m_closestHitFraction) return m_closestHitFraction;
        // Bullet says by the flag whether the normal is already in world space; if not, the
        // object's rotation turns it there.
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Bullet's ray result brings no point, so it comes from the fraction: 0.25 of a ray from x
        // = 0 to x = 10 is x = 2.5.
        const btVector3 point = from_.lerp(to_, fraction);
        const QueryHit hit{record, fraction, FromBullet(point), FromBullet(normal).normalized(), 0.0f};
        m_collisionObject = &object;
        if (all_) {
            KeepNearest(hits, hit);
            return m_closestHitFraction;
        }
        // Replaces the earlier hit, so `hits` holds one at most and Raycast can take the front.
        hits.assign(1, hit);
        m_closestHitFraction = fraction;
        return fraction;
    }

    std::vector<QueryHit> hits;

private:
    const PhysicsTables& tables_;
    QueryFilter filter_;
    bool all_;
    btVector3 from_;
    btVector3 to_;
};

// Collects the hits of a sweep: every one (Bullet has no all-hits sweep), or with `nearestOnly`
// just enough to find the nearest, narrowing the search as it goes.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const PhysicsTables& tables, QueryFilter filter, const btVector3& direction, bool nearestOnly)
        : tables_(tables), filter_(filter), direction_(direction), nearestOnly_(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_, tables_); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        const int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* record = tables_.ColliderAt(object, part);
        if (record == nullptr || !Accepts(*record, filter_)) return m_closestHitFraction;
        // Remembers the collider, not just this hit, because another triangle of the same mesh may
        // be reported further on. The limit stays as it was; lowering it here would hide
        // everything beyond the overlapped collider.
        if (result.m_hitFraction <= kStartOverlapFraction) {
            startOverlaps.push_back(record);
            return m_closestHitFraction;
        }
        // Comes after the overlap test, so a back-facing triangle touched at the start still marks
        // its mesh as overlapped.
        if (record->shape.isConcave && FacesAway(*record, object, part, direction_)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // For sweeps Bullet gives m_hitPointLocal in world space despite its name, so only the
        // normal may need turning.
        KeepNearest(hits, {record, result.m_hitFraction, FromBullet(result.m_hitPointLocal), FromBullet(normal).normalized(), 0.0f});
        // Hits are not checked against the limit above, so std::min makes sure it never grows.
        if (nearestOnly_) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
        return m_closestHitFraction;
    }

    // Whether a collider that was hit turned out to overlap the start. After a narrowed search
    // that means hits beyond it may have been skipped.
    [[nodiscard]] bool HitOverlapsStart() const {
        return std::any_of(hits.begin(), hits.end(), [this](const QueryHit& hit) {
            return std::find(startOverlaps.begin(), startOverlaps.end(), hit.record) != startOverlaps.end();
        });
    }

    // The hits of colliders the sweep did not start in, for a sweep of `length` metres.
    [[nodiscard]] std::vector<QueryHit> Survivors(float length) const {
        std::vector<QueryHit> kept;
        // Copied by value: the length is set on the copy, and the collected hits stay unchanged.
        for (QueryHit hit : hits) {
            if (std::find(startOverlaps.begin(), startOverlaps.end(), hit.record) != startOverlaps.end()) continue;
            hit.length = length;
            kept.push_back(hit);
        }
        return kept;
    }

    std::vector<QueryHit> hits;
    std::vector<const ColliderRecord*> startOverlaps;

private:
    const PhysicsTables& tables_;
    QueryFilter filter_;
    btVector3 direction_;
    bool nearestOnly_;
};

// Gathers the colliders that touch a query object. It keeps a reference to that object to tell the
// two sides of a contact apart, so the object must outlive it.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsTables& tables, QueryFilter filter, const btCollisionObject& query)
        : tables_(tables), filter_(filter), query_(query) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_, tables_); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        // A positive distance is a gap between the shapes; exact touching, at 0, counts as
        // overlap.
        if (point.getDistance() > 0) return 0;
        // The query object can come on either side of the pair, and the part index must be taken
        // from the same side as the other object.
        const bool firstIsQuery = first->getCollisionObject() == &query_;
        const btCollisionObject& other = *(firstIsQuery ? second : first)->getCollisionObject();
        const ColliderRecord* record = tables_.ColliderAt(other, firstIsQuery ? secondIndex : firstIndex);
        if (record == nullptr || !Accepts(*record, filter_)) return 0;
        // Shapes can touch at several points, yet each collider is listed once.
        if (std::find(found.begin(), found.end(), record) == found.end()) found.push_back(record);
        return 0;
    }

    std::vector<const ColliderRecord*> found;

private:
    const PhysicsTables& tables_;
    QueryFilter filter_;
    const btCollisionObject& query_;
};

void KeepNearest(std::vector<QueryHit>& hits, const QueryHit& hit) {
    for (auto& kept : hits) {
        if (kept.record != hit.record) continue;
        if (hit.fraction < kept.fraction) kept = hit;
        // Stops at the match even when the new hit is farther, so there is one entry per collider:
        // after 0.6, a hit at 0.4 replaces it and a later 0.5 changes nothing.
        return;
    }
    hits.push_back(hit);
}

// NaN fails both comparisons, so it is turned away along with zero and negative lengths.
bool Usable(Vector3 direction, float distance) { return distance > 0.0f && direction.sqrMagnitude() > 0.0f; }

} // namespace

std::optional<RaycastHit> PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, float distance,
                                                  QueryFilter filter) const {
    const std::vector<QueryHit> hits = CastRay(origin, direction, distance, filter, false);
    if (hits.empty()) return std::nullopt;
    return ToHit(hits.front());
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                   QueryFilter filter) const {
    std::vector<RaycastHit> result;
    for (const QueryHit& hit : CastRay(origin, direction, distance, filter, true)) result.push_back(ToHit(hit));
    return result;
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction, float distance,
                                                     QueryFilter filter) const {
    const std::vector<QueryHit> hits = CastSphere(origin, radius, direction, distance, filter, true);
    // Even a narrowed sweep can hold several colliders, those found before a nearer one, so the
    // nearest must be searched for.
    const auto nearest = std::min_element(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.fraction < b.fraction;
    });
    if (nearest == hits.end()) return std::nullopt;
    return ToHit(*nearest);
}

std::vector<RaycastHit> PhysicsQueries::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float distance,
                                                      QueryFilter filter) const {
    std::vector<RaycastHit> result;
    for (const QueryHit& hit : CastSphere(origin, radius, direction, distance, filter, false)) result.push_back(ToHit(hit));
    return result;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 center, float radius, QueryFilter filter) const {
    std::vector<Collider*> result;
    // Written as a negated >= so that NaN is refused too; radius < 0 would let it through.
    if (!(radius >= 0.0f)) return result;
    // A radius of 0 is raised to 0.0001, so it works as a test of a point.
    btSphereShape sphere(std::max(radius, kMinimumSphereRadius));
    // Never added to the world: contactTest takes it directly, so it and its shape need to live
    // only for this call.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector(tables_, filter, query);
    world_.contactTest(&query, collector);
    for (const ColliderRecord* record : collector.found) result.push_back(record->collider.Get());
    return result;
}

bool PhysicsQueries::CheckSphere(Vector3 center, float radius, QueryFilter filter) const {
    // Gathers every overlap before answering, so it costs as much as OverlapSphere.
    return !OverlapSphere(center, radius, filter).empty();
}

std::vector<QueryHit> PhysicsQueries::CastRay(Vector3 origin, Vector3 direction, float distance,
                                                         QueryFilter filter, bool all) const {
    if (!Usable(direction, distance)) return {};
    const btVector3 from = ToBullet(origin);
    // Needs a finite distance, since an infinite one would give an end point that is not a number
    // or not finite; Physics caps it beforehand.
    const btVector3 to = ToBullet(origin + direction * distance);
    RayCollector collector(tables_, filter, all, from, to);
    world_.rayTest(from, to, collector);
    for (QueryHit& hit : collector.hits) hit.length = distance;
    // A member is not moved on return by itself, hence the explicit move.
    return std::move(collector.hits);
}

std::vector<QueryHit> PhysicsQueries::CastSphere(Vector3 origin, float radius, Vector3 direction, float distance,
                                                 QueryFilter filter, bool nearestOnly) const {
    if (!Usable(direction, distance) || !(radius >= 0.0f)) return {};
    // A ball without size is a ray. CastRay's flag means the opposite of nearestOnly, so it is
    // turned round.
    if (radius == 0.0f) return CastRay(origin, direction, distance, filter, !nearestOnly);
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * distance));
    SweepCollector first(tables_, filter, ToBullet(direction), nearestOnly);
    world_.convexSweepTest(&sphere, from, to, first);
    // Say one triangle of a mesh is hit at 0.3, which narrows the search, and another turns out to
    // overlap the start. The mesh is then dropped, but a box at 0.6 may have been skipped because
    // of it.
    if (!nearestOnly || !first.HitOverlapsStart()) return first.Survivors(distance);
    // Rare (a mesh touched at the start and again further on): look again without narrowing.
    SweepCollector full(tables_, filter, ToBullet(direction), false);
    world_.convexSweepTest(&sphere, from, to, full);
    return full.Survivors(distance);
}

RaycastHit PhysicsQueries::ToHit(const QueryHit& hit) {
    RaycastHit result;
    result.point = hit.point;
    result.normal = hit.normal;
    // A fraction of 0.25 in a 40 metre cast is 10 metres.
    result.distance = hit.fraction * hit.length;
    result.collider = hit.record->collider;
    return result;
}

} // namespace engine::detail
