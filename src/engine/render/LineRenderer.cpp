/*
 * Stores the points of a line and answers for their world positions and extent. Reads and writes
 * by index go through InRange, which logs a bad index, and bounds builds on GetWorldPosition.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast, since a negative int would turn into a huge size_t.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3::zero);
}

bool LineRenderer::InRange(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogError("LineRenderer '" + name() + "': " + what + " point " + std::to_string(index) + " of " +
                    std::to_string(positionCount()) + "; set positionCount first");
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (!InRange(index, "cannot set")) return;
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (!InRange(index, "no")) return Vector3::zero;
    return positions[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    const Transform* t = transform();
    return useWorldSpace || t == nullptr ? p : t->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) {
        const Transform* t = transform();
        return Bounds(t != nullptr ? t->position() : Vector3::zero, Vector3::zero);
    }
    // Starts from the first point, not the origin, so a distant line gets a tight box. A loop's
    // closing segment already lies inside it.
    Bounds box(GetWorldPosition(0), Vector3::zero);
    for (int i = 1; i < positionCount(); ++i) box.Encapsulate(GetWorldPosition(i));
    const float half = std::max(startWidth(), endWidth()) * 0.5f;
    box.Expand(half * 2.0f);
    return box;
}

} // namespace engine
