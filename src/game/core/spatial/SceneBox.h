#pragma once
#include "engine/base/Fields.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

// An axis-aligned box as scene data states it: its centre and full size in world units.
struct SceneBox {
    engine::Vector3 center;
    engine::Vector3 size;

    ENGINE_FIELDS(SceneBox, center, size)

    [[nodiscard]] engine::Bounds ToBounds() const { return engine::Bounds(center, size); }
};
