#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh bent by bones. Content without skinning data shows its mesh as authored, so
// the stand-in works before any rig exists; a mesh with bone weights and bind poses is
// skinned by the listed bones.
class SkinnedMeshRenderer final : public Renderer {
public:
    AssetRef<Mesh> sharedMesh;
    // One per bind pose of the mesh, in the mesh's bone order.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    ENGINE_COMPONENT(SkinnedMeshRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder, sharedMesh, bones, rootBone)

    // Writes the current pose into `baked` as a static mesh (positions, normals, texture
    // coordinates, colours, sub-meshes), relative to this renderer's position and rotation.
    // With useScale the renderer's scale is baked in, so an unscaled object placed at the
    // renderer's position and rotation shows the pose at its drawn size; without it the mesh
    // is in the renderer's full local space. False (and `baked` emptied) without a mesh.
    bool BakeMesh(Mesh& baked, bool useScale = true) const;

protected:
    [[nodiscard]] Bounds localBounds() const override;

private:
    // Bone matrices (mesh space to world) when the mesh's skinning data fits the bones.
    [[nodiscard]] bool SkinMatrices(const Mesh& mesh, std::vector<Matrix4x4>& out) const;
};

} // namespace engine
