#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a mesh renderer on the same object draws: either shared (a primitive, a
// content mesh, another object's) or owned by this filter (a merged batch, a baked pose, a
// mesh built at run time, or the copy mesh() makes).
class MeshFilter final : public Component {
public:
    // The mesh drawn; after mesh() or AdoptMesh it is the owned one.
    AssetRef<Mesh> sharedMesh;
    ENGINE_COMPONENT(MeshFilter, sharedMesh)

    // Shows `mesh` without copying; an owned mesh other than `mesh` is destroyed.
    void SetSharedMesh(Mesh* mesh);
    // This filter's own mesh: the first access copies the shown one (an empty mesh when there
    // is none), so edits never reach other objects.
    [[nodiscard]] Mesh* mesh();
    Mesh* AdoptMesh(std::unique_ptr<Mesh> mesh);

private:
    std::unique_ptr<Mesh> owned_; // null, or made by mesh() or adopted
};

} // namespace engine
