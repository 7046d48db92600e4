/*
 * Checks that copied objects get physics of their own. A tank read from JSON becomes a template,
 * and copies are made from the template and from a live copy; the tests then move one and watch
 * the others. A second test copies a mesh collider whose shape was set in code, removes the
 * original and forces the copy to rebuild its shape.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsTestSupport.h"
#include "engine/base/Json.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectFileReader.h"
#include "engine/data/Template.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {
namespace {

// A hull with a turret collider on a child, both moving with the hull's body.
constexpr const char* kTank = R"({"name": "Tank", "components": [
        {"type": "Rigidbody", "fields": {"mass": 5, "useGravity": false}},
        {"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 1, "z": 3}}}],
    "children": [{"name": "Turret", "position": {"x": 0, "y": 0.75, "z": 0},
                  "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}]}]})";

class PhysicsClone : public PhysicsTest {
protected:
    // The reader finds component types by name, so they must be registered before JSON is parsed
    // into objects.
    PhysicsClone() { RegisterPhysicsComponents(); }

    static std::unique_ptr<Template> TankTemplate() {
        ObjectFileReader reader("resources/Units/Tank.json");
        // The JSON comes from the constant above; the path is just a label for the reader.
        std::unique_ptr<GameObject> root = reader.ReadSingle(ParseJsonText(kTank).json);
        EXPECT_NE(root, nullptr) << reader.Error().ToString();
        return std::make_unique<Template>(std::move(root));
    }

    // The body that the object's turret collider moves with.
    static Rigidbody* TurretBody(GameObject* tank) {
        return tank->transform()->Find("Turret")->GetComponent<SphereCollider>()->attachedRigidbody();
    }
};

TEST_F(PhysicsClone, EachCopyOfATemplateOrALiveObjectMovesOnItsOwnBody) {
    const std::unique_ptr<Template> tank = TankTemplate();
    GameObject* first = Instantiate(*tank, Vector3(0, 0, 0), Quaternion::identity);
    GameObject* second = Instantiate(*tank, Vector3(10, 0, 0), Quaternion::identity);
    Steps(1);
    // Copied after a step, when the source already has a body in the world; the copy must not end
    // up sharing it.
    GameObject* third = Instantiate(*first, Vector3(20, 0, 0), Quaternion::identity);
    Steps(1);

    // Three copies give three bodies and, with hull and turret, six colliders. The template itself
    // adds none.
    EXPECT_EQ(PhysicsWorld::Current()->bodyCount(), 3u);
    EXPECT_EQ(PhysicsWorld::Current()->colliderCount(), 6u);
    for (GameObject* copy : {first, second, third}) {
        const Rigidbody* body = copy->GetComponent<Rigidbody>();
        EXPECT_FLOAT_EQ(body->mass(), 5.0f);
        EXPECT_EQ(TurretBody(copy), body) << copy->name();
    }

    second->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 5));
    Steps(10);
    // 5 m/s over ten steps of 0.02 s.
    EXPECT_NEAR(second->transform()->position().z, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(first->transform()->position().z, 0.0f);
    EXPECT_FLOAT_EQ(third->transform()->position().z, 0.0f);
    // The turret's top is at 0.75 + 0.5 = 1.25, above the hull's at 0.5, so the ray from above
    // must meet the turret first.
    const std::optional<RaycastHit> hit = Physics::Raycast(Vector3(20, 5, 0), Vector3::down);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get()->name(), "Turret") << "the copy's turret stands on its own hull";
    EXPECT_EQ(hit->rigidbody(), third->GetComponent<Rigidbody>());
}

TEST_F(PhysicsClone, CopyOfAMeshColliderBuiltInCodeKeepsItsShape) {
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->AddComponent<MeshCollider>()->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
    GameObject* copy = Instantiate(*ramp, Vector3(5, 0, 0), Quaternion::identity);
    // Takes effect at the end of the frame, so the step that follows is what removes the ramp.
    Object::Destroy(ramp);
    Steps(1);
    // A new scale builds the shape again, after the original and its mesh are gone.
    copy->transform()->SetLocalScale(Vector3(2, 1, 2));
    Steps(1);

    EXPECT_EQ(copy->GetComponent<MeshCollider>()->triangles().size(), 6u);
    // Doubled, the copy spans x from 3 to 7; before scaling it ended at 6, so a hit at 6.5 proves
    // the rebuild.
    const std::optional<RaycastHit> hit = Physics::Raycast(Vector3(6.5f, 3, 0), Vector3::down);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->transform(), copy->transform());
    // Nothing may be left at the origin, where the original stood.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, 0), Vector3::down).has_value());
}

} // namespace
} // namespace physicstest
