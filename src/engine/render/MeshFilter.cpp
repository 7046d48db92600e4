/*
 * Switches a filter between a mesh it merely points at and one it owns; mesh() copies the shown
 * mesh when needed and hands the copy to AdoptMesh, which makes owned_ and sharedMesh agree.
 */
#include "engine/render/MeshFilter.h"

#include <utility>

namespace engine {

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    // Passing the owned mesh back in must keep it, or sharedMesh would point at a destroyed
    // object.
    if (owned_ != nullptr && owned_.get() != mesh) owned_.reset();
    sharedMesh = mesh;
}

Mesh* MeshFilter::mesh() {
    const Mesh* shown = sharedMesh.Get();
    // Data may have pointed the field elsewhere since the copy was made.
    if (owned_ != nullptr && owned_.get() == shown) return owned_.get();
    std::unique_ptr<Mesh> copy = shown != nullptr ? std::make_unique<Mesh>(*shown) : std::make_unique<Mesh>();
    if (shown != nullptr) copy->SetName(shown->name() + " Instance");
    return AdoptMesh(std::move(copy));
}

Mesh* MeshFilter::AdoptMesh(std::unique_ptr<Mesh> mesh) {
    owned_ = std::move(mesh);
    sharedMesh = owned_.get();
    return owned_.get();
}

} // namespace engine
