#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A collider from a triangle mesh. Non-convex meshes are one-sided surfaces for static
// scenery and kinematic bodies: casts see only faces whose front is toward them, and front
// faces wind clockwise seen from the front (the engine's left-handed convention). A convex
// collider wraps the vertices in their convex hull and may be part of a moving body.
class MeshCollider final : public Collider {
public:
    [[nodiscard]] const char* TypeName() const override { return "MeshCollider"; }

    // Mesh
    // Vertices in the object's own frame; three indices per triangle. Triangles that name a
    // vertex that is not there are dropped (and logged).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }

    // Settings
    [[nodiscard]] bool convex() const { return convex_; }
    void SetConvex(bool convex);

    [[nodiscard]] detail::ColliderShape BuildShape(Vector3 scale) const override;

protected:
    [[nodiscard]] Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;

private:
    [[nodiscard]] detail::ColliderShape BuildHull(Vector3 scale) const;
    [[nodiscard]] detail::ColliderShape BuildTriangles(Vector3 scale) const;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

} // namespace engine
