#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class Mesh;

// Up to four bones moving one vertex of a skinned mesh; weights sum to 1.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
};

// One part of a merge: a mesh (for this call only), where it goes and which of its sub-meshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform = Matrix4x4::identity;
    int subMeshIndex = 0;
};

// Triangles over shared vertices, with optional normals, texture coordinates, colours and
// skinning data. Every attribute list is empty or holds one entry per vertex, and every
// triangle index names an existing vertex: a change that would break this is refused and
// logged. Front faces wind so that Cross(b - a, c - a) points out of the surface.
class Mesh final : public Asset {
public:
    explicit Mesh(std::string name = "Mesh");
    // An independent copy.
    Mesh(const Mesh& other);

    [[nodiscard]] static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // The current world's one copy of a built-in shape, for every object that shows it: the
    // asset at "Primitives/<Name>" ("Primitives/Cube"), made on first use. Null without a world.
    [[nodiscard]] static Mesh* SharedPrimitive(PrimitiveType type);

    [[nodiscard]] const char* AssetType() const override { return "Mesh"; }

    // Vertices. A new vertex count drops the attributes that no longer fit; refused when
    // existing triangles would point past the end.
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    bool SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Attributes: empty, or one per vertex.
    [[nodiscard]] const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    [[nodiscard]] const std::vector<Vector2>& uv() const { return uv_; }
    bool SetUVs(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    bool SetColors(std::vector<Color> colors);
    [[nodiscard]] const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    bool SetBoneWeights(std::vector<BoneWeight> weights);
    // One inverse bind matrix per bone (mesh space to bone space at bind time).
    [[nodiscard]] const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); ++version_; }

    // Triangles: index triples per sub-mesh.
    [[nodiscard]] int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // At least 1; triangles of dropped sub-meshes go.
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, in sub-mesh order.
    [[nodiscard]] std::vector<int> triangles() const;
    // Empty (and logged) for a sub-mesh that does not exist.
    [[nodiscard]] const std::vector<int>& GetTriangles(int subMesh) const;
    // Refused (logged, false) when the count is not a multiple of 3, an index is outside the
    // vertices, or the sub-mesh does not exist.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    [[nodiscard]] int triangleIndexCount() const;

    // Derived data
    // Kept up to date with the vertices.
    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted face normals averaged at each vertex; vertices of no triangle get zero.
    void RecalculateNormals();
    void Clear();
    // Goes up with every change, so the window re-uploads and callers can notice edits.
    [[nodiscard]] std::uint64_t version() const { return version_; }

    // Replaces this mesh with the given parts, each moved by its matrix (normals by its
    // inverse transpose; a mirroring matrix flips the winding so faces stay outward). With
    // mergeSubMeshes the result has one sub-mesh, otherwise one per part. An attribute is kept
    // when any part has it; parts without it get zero (colours: white). Parts that are null or
    // name a missing sub-mesh are skipped and logged.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true);

private:
    [[nodiscard]] bool FitsVertexCount(std::size_t count, const char* attribute) const;
    [[nodiscard]] int HighestIndex() const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<std::vector<int>> subMeshes_{std::vector<int>{}}; // never empty
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

} // namespace engine
