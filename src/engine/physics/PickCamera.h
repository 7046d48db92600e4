#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The little of a perspective camera that picking needs.
struct PickCamera {
    Vector3 position;
    Quaternion rotation = Quaternion::identity; // looks along its forward (+z)
    float verticalFieldOfView = 60.0f;          // degrees
    float aspect = 0.0f;                        // width / height; 0 takes it from the screen size
    float nearClip = 0.3f;                      // metres; rays start on this plane
    Vector2 screenSize = Vector2(1280.0f, 720.0f); // pixels
};

// The ray from the camera through a screen point (pixels from the bottom-left corner), for
// picking tapped objects with Physics::Raycast. A camera with an empty screen looks straight ahead.
[[nodiscard]] Ray ScreenPointToRay(const PickCamera& camera, Vector2 screenPoint);

} // namespace engine
