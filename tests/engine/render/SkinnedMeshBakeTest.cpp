/*
 * Bakes skinned quads into plain meshes and compares single vertices with values worked out by
 * hand. The first test has no bones and looks at the renderer's own transform; the second moves
 * one bone and checks that only its vertices follow.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

TEST(SkinnedMeshBake, BindPoseBakesRelativeToTheRendererWithItsScale) {
    World world;
    const std::unique_ptr<Mesh> shore = Mesh::CreatePrimitive(PrimitiveType::Quad);
    GameObject* land = GameObject::Create("Lake land");
    land->transform()->SetPosition({5, 0, 0});
    land->transform()->SetEulerAngles({0, 90, 0});
    land->transform()->SetLocalScale({3, 3, 3});
    auto* skinned = land->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = shore.get();

    Mesh baked;
    ASSERT_TRUE(skinned->BakeMesh(baked));
    ASSERT_EQ(baked.vertexCount(), 4);
    // The quad's corner (0.5, 0.5, 0) times the scale of 3; the offset of 5 and the 90 degree turn
    // must not show.
    EXPECT_EQ(baked.vertices()[3], Vector3(1.5f, 1.5f, 0)) << "scaled, but in the renderer's position and rotation";
    EXPECT_EQ(baked.normals()[3], Vector3::back);
    EXPECT_EQ(baked.triangles(), shore->triangles());

    // False leaves the scale out, and the earlier contents of baked are replaced.
    ASSERT_TRUE(skinned->BakeMesh(baked, false));
    EXPECT_EQ(baked.vertices()[3], Vector3(0.5f, 0.5f, 0));
}

TEST(SkinnedMeshBake, BonesMoveTheirWeightedVertices) {
    World world;
    std::unique_ptr<Mesh> legs = Mesh::CreatePrimitive(PrimitiveType::Quad);
    GameObject* mech = GameObject::Create("mech");
    GameObject* hip = GameObject::Create("hip", mech->transform());
    GameObject* knee = GameObject::Create("knee", mech->transform());
    // Bottom two vertices follow the knee, top two the hip.
    legs->SetBoneWeights({{1, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}});
    // Identity bind poses mean that a bone's offset from the renderer moves its vertices directly.
    legs->SetBindposes({Matrix4x4::identity, Matrix4x4::identity});
    auto* skinned = mech->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = legs.get();
    // The order matters: weight index 0 means the hip and 1 the knee.
    skinned->bones = {hip->transform(), knee->transform()};

    knee->transform()->SetLocalPosition({0, 0, 2});
    Mesh pose;
    ASSERT_TRUE(skinned->BakeMesh(pose));
    // The knee's shift of 2 along z arrives in full, since its weight is 1.
    EXPECT_EQ(pose.vertices()[0], Vector3(-0.5f, -0.5f, 2));
    EXPECT_EQ(pose.vertices()[2], Vector3(-0.5f, 0.5f, 0));
}
