#pragma once
#include <vector>

#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/StripRenderer.h"

namespace engine {

// A strip left behind by a moving object: each frame, while emitting, the object's world
// position is recorded once it is minVertexDistance from the last point, and points older
// than `time` fade out (game time, so slow motion slows the fade).
class TrailRenderer final : public StripRenderer {
public:
    // Seconds a point lasts; 0 or less keeps no points.
    float time = 5.0f;
    // World units between recorded points.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    ENGINE_COMPONENT(TrailRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder, widthCurve, widthMultiplier, startColor, endColor, time, minVertexDistance,
                     emitting)

    // Points, oldest first, in world space.
    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    // Out of range: logged, zero.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    [[nodiscard]] std::vector<Vector3> GetPositions() const;
    // Adds a point now, as if the object had passed there.
    void AddPosition(Vector3 position);
    void Clear() { points_.clear(); }

    [[nodiscard]] Bounds bounds() const override;

    // Called by the render system once a frame, after every pose of the frame is final.
    void Record();

protected:
    // A trail re-enabled elsewhere (a pooled shell) must not streak from where it was.
    void OnRendererEnabled() override;
    void OnRendererDisabled() override;

private:
    struct Point {
        Vector3 position;
        double time; // game time it was recorded, seconds
    };

    std::vector<Point> points_;
};

} // namespace engine
