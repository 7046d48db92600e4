#pragma once

#include "engine/data/ComponentFields.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object, one material slot per sub-mesh.
class MeshRenderer final : public Renderer {
public:
    ENGINE_COMPONENT(MeshRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder)

protected:
    // Empty at the object's origin without a filter or mesh.
    [[nodiscard]] Bounds localBounds() const override;
};

} // namespace engine
