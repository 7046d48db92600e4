#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// One world-space triangle of an indexed object, with its texture coordinates.
struct Triangle {
    engine::Vector3 pt0;
    engine::Vector3 pt1;
    engine::Vector3 pt2;
    engine::Vector2 uv_pt0;
    engine::Vector2 uv_pt1;
    engine::Vector2 uv_pt2;
    engine::Ref<engine::Transform> trans; // the owning object; null once it is destroyed
};
