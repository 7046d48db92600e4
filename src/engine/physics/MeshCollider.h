#pragma once
#include <memory>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// A collider from a triangle mesh. Non-convex meshes are one-sided surfaces for static
// scenery and kinematic bodies: casts see only faces whose front is toward them, and front
// faces wind clockwise seen from the front (the engine's left-handed convention). A convex
// collider wraps the vertices in their convex hull and may be part of a moving body.
// The collider keeps a copy of its mesh's vertices and triangles, taken when the mesh is set and
// whenever the collider enters the physics world; later edits of a shared mesh show from then.
class MeshCollider final : public Collider {
public:
    [[nodiscard]] const char* TypeName() const override { return "MeshCollider"; }
    // Data fields: isTrigger, sharedMesh (a resource path, "Primitives/Cube"), convex.
    void VisitComponentFields(FieldVisitor& visitor) override;

    // Mesh
    // The mesh the shape is made from, shared with others; null for none. Every sub-mesh counts.
    [[nodiscard]] Mesh* sharedMesh() const { return sharedMesh_.Get(); }
    void SetSharedMesh(Mesh* mesh);
    // Vertices in the object's own frame; three indices per triangle. Triangles that name a
    // vertex that is not there are dropped (and logged). The collider keeps them in a mesh of its
    // own, which becomes its sharedMesh (and what a copy of the collider shares).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }

    // Settings
    [[nodiscard]] bool convex() const { return convex_; }
    void SetConvex(bool convex);

    [[nodiscard]] detail::ColliderShape BuildShape(Vector3 scale) const override;

protected:
    [[nodiscard]] Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;
    void CheckSettings() override;

private:
    // Keeps the valid triangles and the vertices as the collider's shape.
    void Assign(std::vector<Vector3> vertices, const std::vector<int>& triangles);
    void TakeUpSharedMesh();
    [[nodiscard]] detail::ColliderShape BuildHull(Vector3 scale) const;
    [[nodiscard]] detail::ColliderShape BuildTriangles(Vector3 scale) const;

    AssetRef<Mesh> sharedMesh_;
    std::unique_ptr<Mesh> owned_; // null, or made by SetMesh
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

} // namespace engine
