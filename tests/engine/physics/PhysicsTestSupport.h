/*
 * Builds small physics scenes for tests and gives them a fixture that owns the world and advances
 * it in fixed steps. The builders name and place an object, add its collider and return a raw
 * pointer; a Rigidbody comes separately through AddBody, so an object without that call stays
 * static. ContactJournal turns physics callbacks into text lines a test can compare in order.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using namespace engine;

// One frame of 20 ms runs exactly one physics step at the default fixed delta time.
constexpr float kStep = 0.02f;

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

inline GameObject* MakeSphere(const std::string& name, Vector3 position, float radius = 0.5f) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(radius);
    return object;
}

inline Rigidbody* AddBody(GameObject* object, bool kinematic = false) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(kinematic);
    return body;
}

// A static slab whose top face is the plane y = 0.
inline GameObject* MakeGround(const std::string& name = "Ground") {
    // The centre at -0.5 plus half the thickness of 1 gives a top at 0, so a unit box centred at y
    // = 0.5 starts exactly at rest on it.
    return MakeBox(name, Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
}

// Writes every contact and trigger message as "<self>.<message>(<other>)".
class ContactJournal : public Behaviour {
public:
    // The journal is borrowed and written on every message, so the vector must be non-null and
    // outlive the component.
    explicit ContactJournal(std::vector<std::string>* journal) : journal_(journal) {}
    void OnCollisionEnter(const Collision& c) override { Note("OnCollisionEnter", c.collider()); }
    void OnCollisionStay(const Collision& c) override { Note("OnCollisionStay", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Note("OnCollisionExit", c.collider()); }
    void OnTriggerEnter(Collider* other) override { Note("OnTriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("OnTriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("OnTriggerExit", other); }

private:
    void Note(const char* what, const Collider* other) {
        journal_->push_back(name() + "." + what + "(" + (other != nullptr ? other->name() : "null") + ")");
    }
    std::vector<std::string>* journal_;
};

// Each test starts and ends with every layer colliding with every layer.
class PhysicsTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor body, so both
    // resets happen while world exists.
    PhysicsTest() { detail::LayerCollisionMatrix::Reset(); }
    ~PhysicsTest() override { detail::LayerCollisionMatrix::Reset(); }

    // Simulated time is count times 0.02 s: Steps(50) is one second.
    void Steps(int count) { world.RunFrames(count, kStep); }

    World world;
};

} // namespace physicstest
