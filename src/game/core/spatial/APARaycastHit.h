#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A triangle that an octree ray cast met.
struct APARaycastHit {
    float distance = 0.0f;                    // along the ray; negative behind its origin
    engine::Ref<engine::Transform> transform; // owner of the triangle
    engine::Vector2 barycentricCoordinate;    // (u, v): weights of the triangle's second and third corners
    engine::Vector2 textureCoord;
    engine::Vector3 point; // origin + direction * distance
};
