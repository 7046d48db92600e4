/*
 * Keeps a trail as time-stamped world points, oldest first. While enabled it is registered with
 * the render system, whose Record call first drops expired points and then may append the object's
 * position; the getters and bounds read the same list.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer '" + name() + "': no point " + std::to_string(index) + " of " +
                        std::to_string(positionCount()));
        return Vector3::zero;
    }
    return points_[static_cast<std::size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& p : points_) positions.push_back(p.position);
    return positions;
}

void TrailRenderer::AddPosition(Vector3 position) { points_.push_back(Point{position, Time::timeAsDouble()}); }

void TrailRenderer::Record() {
    const double now = Time::timeAsDouble();
    const double lifetime = time;
    // Expiry runs before the emitting check, so a trail that has stopped emitting still fades
    // away.
    std::erase_if(points_, [now, lifetime](const Point& p) { return now - p.time >= lifetime; });
    const Transform* t = transform();
    if (!emitting || time <= 0.0f || t == nullptr) return;
    const Vector3 head = t->position();
    const float minDistance = std::max(minVertexDistance, 0.0f);
    // Measured from the newest point. A distance of exactly minVertexDistance is recorded, and a
    // minimum of 0 records every frame, even at rest.
    if (!points_.empty() && (head - points_.back().position).sqrMagnitude() < minDistance * minDistance) return;
    points_.push_back(Point{head, now});
}

Bounds TrailRenderer::bounds() const {
    const Transform* t = transform();
    // Starting at the object covers the gap between it and the newest point, and gives an empty
    // trail a place.
    Bounds box(t != nullptr ? t->position() : Vector3::zero, Vector3::zero);
    for (const Point& p : points_) box.Encapsulate(p.position);
    box.Expand(std::max(startWidth(), endWidth()));
    return box;
}

void TrailRenderer::OnRendererEnabled() {
    points_.clear();
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void TrailRenderer::OnRendererDisabled() {
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
}

} // namespace engine
