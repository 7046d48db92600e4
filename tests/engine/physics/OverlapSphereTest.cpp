/*
 * Checks sphere queries: which colliders they report, how mask and trigger settings narrow them,
 * and how a triangle mesh differs from a solid shape. Boxes are placed so that their faces lie
 * just inside or outside the sphere, and the results are compared by name.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

namespace {

std::vector<std::string> Sorted(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->name());
    // Sorting frees the tests from the order in which the query reports colliders, while
    // duplicates still show.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class OverlapSphere : public PhysicsTest {};

TEST_F(OverlapSphere, FindsEachColliderTouchingTheSphereOnce) {
    MakeBox("inside", Vector3(1.0f, 0.0f, 0.0f));
    MakeBox("touching", Vector3(0.0f, 0.0f, 2.5f));     // face at z = 2.0
    MakeBox("outside", Vector3(0.0f, 0.0f, -2.6f));    // face at z = -2.1
    MakeBox("around", Vector3::zero, Vector3(20.0f, 20.0f, 20.0f)); // the sphere is deep inside it
    GameObject* car = GameObject::Create("car");
    AddBody(car, true);
    // The near wheel comes within 0.7 of the origin, the far one stays 4.7 away; both belong to
    // the same body.
    for (const float x : {-1.0f, -5.0f}) {
        GameObject* wheel = MakeSphere(x < -2.0f ? "far wheel" : "wheel", Vector3(x, 0.0f, 0.0f), 0.3f);
        wheel->transform()->SetParent(car->transform());
    }
    EXPECT_EQ(Sorted(Physics::OverlapSphere(Vector3::zero, 2.0f)),
              (std::vector<std::string>{"around", "inside", "touching", "wheel"}))
        << "one entry per collider, each child of a body on its own";
}

TEST_F(OverlapSphere, HonoursMaskAndTriggers) {
    // The mask below is looked up by this name, so it has to be set first.
    LayerMask::SetLayerName(11, "BrknParts");
    MakeBox("part", Vector3(0.5f, 0.0f, 0.0f))->SetLayer(11);
    MakeBox("zone", Vector3(-0.5f, 0.0f, 0.0f))->GetComponent<BoxCollider>()->SetIsTrigger(true);
    MakeBox("crate", Vector3(0.0f, 0.5f, 0.0f));
    // The inverted mask admits the other layers; the trigger zone is reported because the default
    // setting includes triggers.
    EXPECT_EQ(Sorted(Physics::OverlapSphere(Vector3::zero, 1.0f, ~LayerMask::GetMask({"BrknParts"}))),
              (std::vector<std::string>{"crate", "zone"}));
    EXPECT_EQ(Sorted(Physics::OverlapSphere(Vector3::zero, 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"crate", "part"}));
    // The crate's top is at 1.0 and the sphere reaches down to 0.9.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0.0f, 1.4f, 0.0f), 0.5f)) << "touches the crate's top";
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0.0f, 5.0f, 0.0f), 1.0f));
}

TEST_F(OverlapSphere, SeesOnlyTheSurfaceOfATriangleMesh) {
    GameObject* hall = GameObject::Create("hall");
    auto* mesh = hall->AddComponent<MeshCollider>();
    // A floor of two triangles, front face up.
    mesh->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    EXPECT_EQ(Sorted(Physics::OverlapSphere(Vector3(0.0f, 0.4f, 0.0f), 0.5f)), std::vector<std::string>{"hall"});
    // The first sphere reaches down to −0.1 and crosses the floor; this one stops at 0.1 above it.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.0f, 0.6f, 0.0f), 0.5f).empty());
}
