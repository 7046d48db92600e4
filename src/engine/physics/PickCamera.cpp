/*
 * Turns a screen point into a world ray: the point is set on the plane one unit ahead of the
 * camera, which gives the direction and, scaled by the near distance, the origin.
 */
#include "engine/physics/PickCamera.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Ray ScreenPointToRay(const PickCamera& camera, Vector2 screenPoint) {
    const Vector2 size = camera.screenSize;
    // The negated tests also catch NaN sizes and keep the divisions below away from zero.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        return Ray(camera.position + camera.rotation * Vector3(0.0f, 0.0f, camera.nearClip), camera.rotation * Vector3::forward);
    }
    const float aspect = camera.aspect > 0.0f ? camera.aspect : size.x / size.y;
    const float halfHeight = std::tan(0.5f * camera.verticalFieldOfView * Mathf::Deg2Rad);
    // Normalised device coordinates: -1..1 across the screen.
    const float x = 2.0f * screenPoint.x / size.x - 1.0f;
    // On a 720-pixel-high screen, y = 540 gives 2 * 540 / 720 - 1 = 0.5, halfway from the centre
    // to the top edge.
    const float y = 2.0f * screenPoint.y / size.y - 1.0f;
    const Vector3 onUnitPlane(x * halfHeight * aspect, y * halfHeight, 1.0f);
    const Vector3 origin = camera.position + camera.rotation * (onUnitPlane * camera.nearClip);
    return Ray(origin, camera.rotation * onUnitPlane);
}

} // namespace engine
