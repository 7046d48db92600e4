/*
 * Takes local bounds from the MeshFilter on the same object, with default Bounds when filter or
 * mesh is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
    return mesh != nullptr ? mesh->bounds() : Bounds();
}

} // namespace engine
