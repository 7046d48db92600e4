/*
 * Builds enemy flight routes out of random points in box zones, or hands out one drawn in the
 * scene. Each generated kind first checks its zones, then lists its own points, lets FollowEnd
 * append the two closing ones and turns the list into a spline object. The follow point is tested
 * against the routes already under the container, so planes in the air together tend to settle
 * apart.
 */
#include "game/airnaval/AirContainer.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace {

using engine::Vector3;

Vector3 Midpoint(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }

} // namespace

AirContainer* AirContainer::Instance() { return engine::Singleton<AirContainer>::Get(); }

void AirContainer::Awake() { engine::Singleton<AirContainer>::ClaimForScene(*this); }

void AirContainer::OnDestroy() { engine::Singleton<AirContainer>::Release(*this); }

// Routes

engine::Spline* AirContainer::GetSpline() {
    // The upper bound is excluded, so the draw gives 0 to 3; 0 falls to the default, which gives
    // the main route the same one in four chance as the others.
    switch (engine::Random::Range(0, 4)) {
    case 1: return GetRightSpline();
    case 2: return GetLeftSpline();
    case 3: return GetLeftTopSpline();
    default: return GetMainSpline();
    }
}

engine::Spline* AirContainer::GetMainSpline() {
    if (!HasZones("main", {spawnZone.Get(), followZone.Get()})) return nullptr;
    const Vector3 f = transform()->forward();
    const Vector3 a = GetRandomPointInsideCollider(*spawnZone.Get());
    const Vector3 b = GetRandomPointInsideCollider(*spawnZone.Get());
    // With the hero flying toward +z, f is (0, 0, -1): a at z = -40 makes the route start at z =
    // -50, and b at z = -38 is pushed to z = -3.
    return AddPointsToSpline(FollowEnd({a + f * spawnLead, a, b - f * mainReach}));
}

engine::Spline* AirContainer::GetRightSpline() { return SideSpline(true); }

engine::Spline* AirContainer::GetLeftSpline() { return SideSpline(false); }

// The side routes mirror each other: start beyond their own zone, cross toward the other one
// (the crossing point pulled back toward the start), dip or rise on the way, then settle.
engine::Spline* AirContainer::SideSpline(bool fromRight) {
    const engine::BoxCollider* own = (fromRight ? spawnZoneRight : spawnZoneLeft).Get();
    const engine::BoxCollider* other = (fromRight ? spawnZoneLeft : spawnZoneRight).Get();
    if (!HasZones(fromRight ? "right" : "left", {own, other, followZone.Get()})) return nullptr;
    // Points away from the level's middle on the starting side. For the right route, a crossing
    // point at -30 along the right axis ends up between -10 and 15 after the shift.
    const Vector3 outward = transform()->right() * (fromRight ? 1.0f : -1.0f);
    const Vector3 a = GetRandomPointInsideCollider(*own);
    const Vector3 crossing = GetRandomPointInsideCollider(*other);
    const Vector3 c = crossing + outward * engine::Random::Range(crossShiftMin, crossShiftMax);
    const Vector3 middle = Midpoint(a, c) + Vector3(0.0f, engine::Random::Range(-raiseLimit, raiseLimit), 0.0f);
    return AddPointsToSpline(FollowEnd({a + outward * spawnLead, a, middle, c}));
}

engine::Spline* AirContainer::GetLeftTopSpline() {
    if (splines.empty()) return GetMainSpline();
    // The last route listed is flown only when it is the only one.
    const int index = engine::Random::Range(0, std::max(1, static_cast<int>(splines.size()) - 1));
    engine::Spline* route = splines[static_cast<std::size_t>(index)].Get();
    // A listed entry can be empty, so it is tested before use; the main route taken instead may
    // itself be null when its zones are missing.
    if (route == nullptr) {
        engine::Debug::LogError("AirContainer: " + name() + "'s hand-drawn route " + std::to_string(index) +
                                " is gone; the plane takes a main route");
        return GetMainSpline();
    }
    return route;
}

// The follow point must stay last but one, because CheckLastPoint reads that position in other
// routes to judge crowding.
std::vector<Vector3> AirContainer::FollowEnd(std::vector<Vector3> points) {
    const Vector3 q = FollowPoint();
    const float d = GetForwardDistance();
    points.push_back(q);
    points.push_back(q - transform()->forward() * d);
    return points;
}

// Helpers

Vector3 AirContainer::GetRandomPointInsideCollider(const engine::BoxCollider& box) {
    // The offsets are in the box's local space: a size of 8 along x gives -4 to 4 before the
    // transform applies its scale and rotation.
    const Vector3 size = box.size();
    const float x = engine::Random::Range(-0.5f, 0.5f) * size.x;
    const float y = engine::Random::Range(-0.5f, 0.5f) * size.y;
    const float z = engine::Random::Range(-0.5f, 0.5f) * size.z;
    return box.transform()->TransformPoint(Vector3(x, y, z));
}

Vector3 AirContainer::FollowPoint() const {
    const Vector3 lead = transform()->forward() * followLead;
    Vector3 candidate;
    // The bounded loop ends even in a crowded zone, and the tenth candidate is then returned
    // although it failed the check. The follow zone is dereferenced untested, so callers must have
    // passed HasZones first.
    for (int attempt = 0; attempt < followTries; ++attempt) {
        candidate = GetRandomPointInsideCollider(*followZone.Get()) - lead;
        if (CheckLastPoint(candidate)) break;
    }
    return candidate;
}

bool AirContainer::CheckLastPoint(Vector3 point) const {
    const engine::GameObject* routes = splineContainer.Get();
    if (routes == nullptr) return true;
    for (const auto& child : routes->children()) {
        const engine::Spline* route = child->GetComponent<engine::Spline>();
        // A route with fewer than two points has no last but one, and the index below would be
        // negative.
        if (route == nullptr || route->PointCount() < 2) continue;
        const Vector3 beforeLast = route->GetPoint(route->PointCount() - 2).position;
        if ((beforeLast - point).sqrMagnitude() < crowdSqrDistance) return false;
    }
    return true;
}

engine::Spline* AirContainer::AddPointsToSpline(const std::vector<Vector3>& points) {
    engine::GameObject* parent = splineContainer.Get();
    // The empty name matters: AirPlane destroys a downed plane's route unless its name contains
    // "Spline", so a generated route given such a name would outlive its plane.
    engine::GameObject* route = engine::GameObject::Create("", parent != nullptr ? parent->transform() : transform());
    auto* spline = route->AddComponent<engine::Spline>();
    spline->type = engine::Spline::Type::BSpline;
    spline->sampleRate = sampleRate;
    std::vector<engine::SplinePoint> routePoints;
    routePoints.reserve(points.size());
    for (const Vector3 point : points) routePoints.push_back({point, Vector3::up, 1.0f, engine::Color::white});
    spline->SetPoints(routePoints);
    return spline;
}

float AirContainer::GetForwardDistance() { return engine::Random::Range(endMin, endMax); }

bool AirContainer::HasZones(const char* kind, std::initializer_list<const engine::BoxCollider*> zones) const {
    const bool all = std::all_of(zones.begin(), zones.end(), [](const engine::BoxCollider* zone) { return zone != nullptr; });
    if (!all) engine::Debug::LogError("AirContainer: " + name() + " lacks a zone of the " + kind + " route; the plane gets no route");
    return all;
}
