#pragma once
#include <vector>

#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/StripRenderer.h"

namespace engine {

// A strip through points set by code: beams, border outlines, aiming lines.
class LineRenderer final : public StripRenderer {
public:
    // Points are world positions, or positions in the object's space when this is false.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    // The points, as data writes them; code uses the calls below.
    std::vector<Vector3> positions;
    ENGINE_COMPONENT(LineRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder, widthCurve, widthMultiplier, startColor, endColor, useWorldSpace, loop,
                     positions)

    // Points
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; a negative count is 0.
    void SetPositionCount(int count);
    // Out of range: logged, nothing changes.
    void SetPosition(int index, Vector3 position);
    // Out of range: logged, zero.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    // Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    [[nodiscard]] const std::vector<Vector3>& GetPositions() const { return positions; }
    // A point in world space whatever useWorldSpace says, for drawing.
    [[nodiscard]] Vector3 GetWorldPosition(int index) const;

    [[nodiscard]] Bounds bounds() const override;

private:
    [[nodiscard]] bool InRange(int index, const char* what) const;
};

} // namespace engine
