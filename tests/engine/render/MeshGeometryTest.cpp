/*
 * Checks mesh data at the level of vertices and triangle indices: the built-in primitives,
 * combined meshes, rejected input, and the private copy a MeshFilter makes. Two helpers turn an
 * index triple into a face direction and a centre, and the orientation checks compare that
 * direction with where the surface ought to face. Facing is decided by the order of a triangle's
 * indices, so a swapped pair counts as an error even when the positions are right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

using namespace engine;

namespace {

// Here t is the position of the triangle's first index in the list, so callers step by 3. The
// result is not normalised: its length is twice the triangle's area, zero for a degenerate one,
// and its sign depends on the winding. Corners (0,0,0), (0,1,0), (1,0,0) in that order give (0, 0,
// -1).
Vector3 FaceNormal(const Mesh& mesh, const std::vector<int>& tris, std::size_t t) {
    const Vector3 a = mesh.vertices()[static_cast<std::size_t>(tris[t])];
    const Vector3 b = mesh.vertices()[static_cast<std::size_t>(tris[t + 1])];
    const Vector3 c = mesh.vertices()[static_cast<std::size_t>(tris[t + 2])];
    return Vector3::Cross(b - a, c - a);
}

Vector3 Centroid(const Mesh& mesh, const std::vector<int>& tris, std::size_t t) {
    Vector3 sum;
    for (std::size_t k = 0; k < 3; ++k) sum += mesh.vertices()[static_cast<std::size_t>(tris[t + k])];
    return sum / 3.0f;
}

// Expected values for one primitive. A negative vertex count switches off the triangle count check
// too. The closed flag selects how the outward direction is found.
struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vector3 size;
    int vertices; // -1: counts not pinned
    int triangles;
    bool closed;
};

// The cube has 6 faces of 4 vertices, 24 in all, because corners are not shared between faces. The
// plane is a grid of 10 x 10 cells, giving 11 * 11 = 121 vertices and 2 * 100 = 200 triangles.
const PrimitiveCase kPrimitives[] = {
    {PrimitiveType::Cube, "Cube", {1, 1, 1}, 24, 12, true},
    {PrimitiveType::Sphere, "Sphere", {1, 1, 1}, -1, -1, true},
    {PrimitiveType::Capsule, "Capsule", {1, 2, 1}, -1, -1, true},
    {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}, -1, -1, true},
    {PrimitiveType::Cone, "Cone", {1, 1, 1}, -1, -1, true},
    {PrimitiveType::Plane, "Plane", {10, 0, 10}, 121, 200, false},
    {PrimitiveType::Quad, "Quad", {1, 1, 0}, 4, 2, false},
};

} // namespace

TEST(MeshGeometry, PrimitivesHaveTheirSizesCountsAndOutwardFaces) {
    for (const PrimitiveCase& c : kPrimitives) {
        const std::unique_ptr<Mesh> mesh = Mesh::CreatePrimitive(c.type);
        EXPECT_EQ(mesh->name(), c.name);
        EXPECT_EQ(mesh->bounds().size(), c.size) << c.name;
        EXPECT_EQ(mesh->bounds().center, Vector3::zero) << c.name;
        if (c.vertices >= 0) {
            EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.name;
            EXPECT_EQ(mesh->triangleIndexCount(), c.triangles * 3) << c.name;
        }
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << c.name;
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << c.name;

        const std::vector<int> tris = mesh->triangles();
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const Vector3 face = FaceNormal(*mesh, tris, t);
            // Comes before the facing checks, because a triangle without area has no direction to
            // compare.
            ASSERT_GT(face.sqrMagnitude(), 0.0f) << c.name << ": degenerate triangle " << t / 3;
            // Closed shapes are convex around their origin; the plane faces up, the quad faces -z.
            const Vector3 out = c.closed ? Centroid(*mesh, tris, t) : (c.type == PrimitiveType::Plane ? Vector3::up : Vector3::back);
            ASSERT_GT(Vector3::Dot(face, out), 0.0f) << c.name << ": triangle " << t / 3 << " faces inward";
            const Vector3 stored = mesh->normals()[static_cast<std::size_t>(tris[t])];
            // A positive dot product is asked for, not equality: on round shapes the stored normal
            // at a corner may lean away from the flat face.
            ASSERT_GT(Vector3::Dot(face, stored), 0.0f) << c.name << ": normal disagrees with winding";
        }
    }
}

TEST(MeshGeometry, CombineMeshesMovesVerticesAndKeepsFacesOutward) {
    const std::unique_ptr<Mesh> quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
    const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::identity, {2, 2, 2});
    // A scale of -1 on one axis mirrors the quad and would reverse its winding. CombineMeshes has
    // to swap indices for this part, or its faces would point to +z.
    const Matrix4x4 mirrored = Matrix4x4::TRS({0, 5, 0}, Quaternion::identity, {-1, 1, 1});
    Mesh batch("Combined Mesh");
    batch.CombineMeshes({{quad.get(), moved, 0}, {quad.get(), mirrored, 0}});

    ASSERT_EQ(batch.vertexCount(), 8);
    EXPECT_EQ(batch.subMeshCount(), 1);
    EXPECT_EQ(batch.vertices()[1], Vector3(11, -1, 0)) << "(0.5, -0.5, 0) scaled by 2 and moved 10 along x";
    // Vertex 5 is the second part's vertex 1: (0.5, -0.5, 0) is mirrored to x = -0.5 and raised by
    // 5 to y = 4.5.
    EXPECT_EQ(batch.vertices()[5], Vector3(-0.5f, 4.5f, 0));
    const std::vector<int> tris = batch.triangles();
    ASSERT_EQ(tris.size(), 12u);
    for (std::size_t i = 6; i < 12; ++i) EXPECT_GE(tris[i], 4) << "the second part's indices follow its vertices";
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vector3 face = FaceNormal(batch, tris, t);
        EXPECT_GT(Vector3::Dot(face, Vector3::back), 0.0f) << "triangle " << t / 3 << " turned away";
        EXPECT_GT(Vector3::Dot(face, batch.normals()[static_cast<std::size_t>(tris[t])]), 0.0f);
    }
    // The moved quad covers x 9 to 11 and y -1 to 1, the mirrored one x -0.5 to 0.5 and y 4.5 to
    // 5.5. The bounds enclose both.
    EXPECT_EQ(batch.bounds().min(), Vector3(-0.5f, -1.0f, 0.0f));
    EXPECT_EQ(batch.bounds().max(), Vector3(11.0f, 5.5f, 0.0f));

    Debug::SetStderrEnabled(false);
    Mesh parts("parts");
    // Passing false keeps each part as its own sub-mesh instead of merging them. The third entry
    // asks for sub-mesh 1 of a quad that has just sub-mesh 0.
    parts.CombineMeshes({{quad.get(), moved, 0}, {nullptr, moved, 0}, {quad.get(), mirrored, 1}, {quad.get(), mirrored, 0}}, false);
    EXPECT_EQ(parts.subMeshCount(), 2) << "the null part and the missing sub-mesh are skipped";
    // Skipped parts add no vertices, so the second kept part starts right after the first quad's
    // four.
    EXPECT_EQ(parts.GetTriangles(1)[0], 4);
    Debug::SetStderrEnabled(true);
}

TEST(MeshGeometry, BrokenDataIsRefusedAndTheMeshKept) {
    Debug::SetStderrEnabled(false);
    std::vector<std::string> errors;
    const auto id = Debug::Subscribe([&errors](const std::string& m, const std::string&, LogType) { errors.push_back(m); });

    Mesh region("region_4");
    ASSERT_TRUE(region.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    ASSERT_TRUE(region.SetTriangles({0, 2, 1, 1, 2, 3}));
    // Refused in turn: index 4 with four vertices, a list that is no multiple of three, and a
    // sub-mesh that does not exist.
    EXPECT_FALSE(region.SetTriangles({0, 2, 4}));
    EXPECT_FALSE(region.SetTriangles({0, 2}));
    EXPECT_FALSE(region.SetTriangles({0, 1, 2}, 1));
    EXPECT_FALSE(region.SetVertices({{0, 0, 0}, {1, 0, 0}})) << "the triangles still use vertex 3";
    // Normals go one to a vertex, so a single one for four vertices is refused.
    EXPECT_FALSE(region.SetNormals({Vector3::up}));
    EXPECT_EQ(region.triangleIndexCount(), 6);
    EXPECT_EQ(region.vertexCount(), 4);
    // Five refusals, one message each. The subscriber collects messages of every type, so an extra
    // warning would break this count as well.
    EXPECT_EQ(errors.size(), 5u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("region_4"), std::string::npos) << errors.front();

    region.RecalculateNormals();
    // The direction comes from the winding: both triangles are ordered to face -z, and the vertex
    // at index 3 takes it from the second.
    EXPECT_EQ(region.normals()[3], Vector3::back);

    Debug::Unsubscribe(id);
    Debug::SetStderrEnabled(true);
}

TEST(MeshGeometry, FilterCopiesBeforeEditing) {
    World world;
    const std::unique_ptr<Mesh> cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto* a = GameObject::Create("a")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("b")->AddComponent<MeshFilter>();
    a->SetSharedMesh(cube.get());
    b->SetSharedMesh(cube.get());

    Mesh* own = a->mesh();
    ASSERT_NE(own, cube.get());
    // Collapses the copy to a single point while keeping the vertex count, so that its triangles
    // stay valid. If the data were shared, the original cube's bounds would shrink from one to
    // zero.
    own->SetVertices(std::vector<Vector3>(own->vertices().size(), Vector3::one));
    EXPECT_EQ(a->sharedMesh.Get(), own);
    EXPECT_EQ(b->sharedMesh.Get(), cube.get());
    EXPECT_EQ(cube->bounds().size(), Vector3::one);

    // Watches the copy without owning it, and own must not be used once the filter is given
    // another mesh.
    const Ref<Mesh> ownRef(own);
    a->SetSharedMesh(cube.get());
    EXPECT_FALSE(ownRef) << "the copy goes when the filter shows another mesh";
}
