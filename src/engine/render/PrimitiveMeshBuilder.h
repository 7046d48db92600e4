#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class Mesh;

// Builds the built-in shapes. Curved shapes use 24 segments around and 16 rings from pole to
// pole, enough to read as round from the playing camera at a few hundred vertices each.
class PrimitiveMeshBuilder {
public:
    static constexpr int kSegments = 24;
    static constexpr int kRings = 16;

    [[nodiscard]] static std::unique_ptr<Mesh> Build(PrimitiveType type);
    // "Cube", "Sphere", ...
    [[nodiscard]] static const char* Name(PrimitiveType type);
    // Where the shared copy lives among the resources: "Primitives/Cube".
    [[nodiscard]] static std::string ResourcePath(PrimitiveType type) { return std::string("Primitives/") + Name(type); }

private:
    PrimitiveMeshBuilder() = default;

    void AddCube();
    void AddPlane();
    void AddQuad();
    // A sphere of radius 0.5 whose lower half is moved down and upper half up by
    // halfStretch (0 for a sphere, 0.5 for the capsule).
    void AddRoundBody(float halfStretch);
    void AddCylinder();
    void AddCone();
    // A flat disc facing up or down at height y.
    void AddCap(float y, float radius, bool facingUp);
    void AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    [[nodiscard]] int Next() const { return static_cast<int>(positions_.size()); }
    [[nodiscard]] std::unique_ptr<Mesh> Finish(const char* name);

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

} // namespace engine
