/*
 * Turns waypoint positions into a table of cumulative distances and answers distance queries from
 * it. Awake fills the table; a query then asks HasRoute, wraps its distance into the loop,
 * searches the table for the leg and interpolates along it. HasRoute has to come first, since it
 * fills the length that Wrap divides by.
 */
#include "game/hero/level/WaypointCircuit.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace {

constexpr float kDirectionProbe = 0.1f;       // units ahead of the position that give the direction
constexpr float kMinDirectionLength = 0.00001f;

} // namespace

void WaypointCircuit::Awake() {
    const std::vector<engine::Ref<engine::Transform>>& items = waypointList.items;
    if (items.size() >= 2) CachePositionsAndDistances();
    numPoints = static_cast<int>(items.size());
    waypointsParam.clear();
    waypointsParam.reserve(items.size());
    // Keeps one entry per waypoint, null ones included, so an index into waypointsParam is also an
    // index into the route.
    for (const engine::Ref<engine::Transform>& item : items) {
        waypointsParam.emplace_back(item ? item->GetComponent<WaypointParams>() : nullptr);
    }
}

void WaypointCircuit::CachePositionsAndDistances() {
    const std::vector<engine::Ref<engine::Transform>>& items = waypointList.items;
    const std::size_t n = items.size();
    points.assign(n + 1, engine::Vector3::zero);
    distances.assign(n + 1, 0.0f);
    hasEmptySlot_ = false;
    if (n < 2) return;
    float total = 0.0f;
    // The extra pass k = n wraps to waypoint 0 and so stores the loop's length and the repeated
    // first point. Three waypoints with legs 3, 4 and 5 give distances 0, 3, 7 and 12.
    for (std::size_t k = 0; k <= n; ++k) {
        const engine::Transform* a = items[k % n].Get();
        const engine::Transform* b = items[(k + 1) % n].Get();
        if (a == nullptr || b == nullptr) {
            hasEmptySlot_ = true;
            continue;
        }
        points[k] = a->position();
        distances[k] = total;
        total += engine::Vector3::Distance(a->position(), b->position());
    }
}

bool WaypointCircuit::HasRoute() {
    const bool cached = numPoints >= 2 && distances.size() == static_cast<std::size_t>(numPoints) + 1 &&
                        points.size() == distances.size();
    if (cached && length_ == 0.0f) length_ = distances.back();
    if (cached && !hasEmptySlot_ && length_ > 0.0f) return true;
    if (!faultLogged_) {
        faultLogged_ = true;
        const std::string why = !cached ? "needs at least two waypoints" : hasEmptySlot_ ? "has an empty waypoint slot" : "has no length";
        engine::Debug::LogWarning("WaypointCircuit: '" + name() + "' " + why + "; movers on it stay at its first waypoint");
    }
    return false;
}

engine::Vector3 WaypointCircuit::FirstPoint() const {
    const std::vector<engine::Ref<engine::Transform>>& items = waypointList.items;
    if (!items.empty() && items.front()) return items.front()->position();
    return engine::Vector3::zero;
}

float WaypointCircuit::Wrap(float dist) const {
    // Floor also brings negative distances into the loop: with length 12, 14 becomes 2 and -1
    // becomes 11. The clamp takes up float rounding at either end.
    const float wrapped = dist - engine::Mathf::Floor(dist / length_) * length_;
    return engine::Mathf::Clamp(wrapped, 0.0f, length_);
}

int WaypointCircuit::FirstPointFrom(float d) const {
    int point = 0;
    while (point < numPoints && distances[static_cast<std::size_t>(point)] < d) ++point;
    return point;
}

engine::Vector3 WaypointCircuit::GetRoutePosition(float dist) {
    if (!HasRoute()) return FirstPoint();
    const float d = Wrap(dist);
    const int point = FirstPointFrom(d);
    // On distances 0, 3, 7, 12, d = 5 finds point 2, so the leg starts at waypoint 1 and i = (5 -
    // 3) / 4 = 0.5. For d = 0 point is 0 and the leg is taken from waypoint 2: span is -7, i is 1
    // and the result is waypoint 0 itself.
    p1n = (point - 1 + numPoints) % numPoints;
    p2n = point;
    const float from = distances[static_cast<std::size_t>(p1n)];
    const float span = distances[static_cast<std::size_t>(p2n)] - from;
    i = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((d - from) / span);
    if (smoothRoute) {
        p0n = (point - 2 + numPoints) % numPoints;
        p3n = (point + 1) % numPoints;
        // Folded to 0 on the closing leg only now, because the span above needs
        // distances[numPoints] there.
        p2n = point % numPoints;
        P0 = points[static_cast<std::size_t>(p0n)];
        P1 = points[static_cast<std::size_t>(p1n)];
        P2 = points[static_cast<std::size_t>(p2n)];
        P3 = points[static_cast<std::size_t>(p3n)];
        return CatmullRom(P0, P1, P2, P3, i);
    }
    const engine::Vector3 start = points[static_cast<std::size_t>(p1n)];
    return start + (points[static_cast<std::size_t>(point)] - start) * i;
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    if (!HasRoute()) return {FirstPoint(), engine::Vector3::zero};
    const engine::Vector3 position = GetRoutePosition(dist);
    // The second query overwrites the working fields, so after this call they describe the probe
    // point.
    const engine::Vector3 delta = GetRoutePosition(dist + kDirectionProbe) - position;
    const float length = delta.magnitude();
    return {position, length > kMinDirectionLength ? delta / length : engine::Vector3::zero};
}

int WaypointCircuit::GetNextPoint(float dist) {
    if (!HasRoute()) return 0;
    return FirstPointFrom(Wrap(dist));
}

float WaypointCircuit::GetDistance(float dist) {
    if (!HasRoute()) return 0.0f;
    return Wrap(dist);
}

engine::Vector3 WaypointCircuit::CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float i) {
    const float i2 = i * i;
    const float i3 = i2 * i;
    return 0.5f * (2.0f * p1 + (p2 - p0) * i + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * i2 + (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * i3);
}
