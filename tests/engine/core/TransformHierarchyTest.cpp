/*
 * Checks the transform tree: how poses pass from parent to child, what reparenting keeps, how
 * paths are looked up, and how activity and waking follow the hierarchy. Poses are compared with a
 * small tolerance, because rotations leave rounding errors. Where life-cycle calls matter, a
 * Recorder component writes them to a journal.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(TransformHierarchy, ChildPoseFollowsParent) {
    World world;
    Transform* tank = GameObject::Create("Tank")->transform();
    Transform* turret = GameObject::Create("Turret", tank)->transform();
    turret->SetLocalPosition({0, 1, 0});
    tank->SetPosition({10, 0, 0});
    tank->SetRotation(Quaternion::Euler(0, 90, 0));
    tank->SetLocalScale({2, 2, 2});
    // Scale, rotation and translation apply in that order: (0,1,0) doubled is (0,2,0), the turn
    // about y leaves it alone, and adding (10,0,0) gives (10,2,0).
    ExpectNear(turret->position(), {10, 2, 0});
    ExpectNear(turret->forward(), {1, 0, 0});
    turret->SetLocalPosition({0, 0, 1});
    // Here the turn matters: (0,0,1) doubled is (0,0,2), 90 degrees about y makes it (2,0,0), and
    // the tank's position brings it to (12,0,0). The inverse below undoes all three steps.
    ExpectNear(turret->position(), {12, 0, 0});
    ExpectNear(tank->InverseTransformPoint(turret->position()), {0, 0, 1});
}

TEST(TransformHierarchy, SetParentKeepsWorldPoseWhenAsked) {
    World world;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    a->SetPosition({5, 0, 0});
    a->SetRotation(Quaternion::Euler(0, 45, 0));
    b->SetPosition({1, 2, 3});
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 3});
    Transform* c = GameObject::Create("c")->transform();
    c->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world pose changes, the opposite of the call for b
    // above.
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {1, 0, 0});
    EXPECT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->GetChild(1), c);
    // Without the second argument the world pose is kept, as the next check shows.
    b->SetParent(nullptr);
    ExpectNear(b->position(), {1, 2, 3});
    EXPECT_EQ(a->childCount(), 1);
}

TEST(TransformHierarchy, FindByNameAndPath) {
    World world;
    coretest::LogCapture log;
    Transform* level = GameObject::Create("Level")->transform();
    Transform* enemies = GameObject::Create("Enemies", level)->transform();
    Transform* mech = GameObject::Create("Mech1", enemies)->transform();
    GameObject::Create("Turret", mech);
    // A path given to a transform starts at its children, so "Level" is not part of it, whereas
    // GameObject::Find starts with the name of the root.
    EXPECT_EQ(level->Find("Enemies/Mech1/Turret")->name(), "Turret");
    EXPECT_EQ(level->Find("Enemies/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Level/Enemies/Mech1")->transform(), mech);

    // A leading slash finds roots only: the root "Mech1", not the nested one met first.
    GameObject* rootMech = GameObject::Create("Mech1");
    EXPECT_EQ(GameObject::Find("Mech1")->transform(), mech);
    EXPECT_EQ(GameObject::Find("/Mech1"), rootMech);
    EXPECT_EQ(GameObject::Find("/Level/Enemies")->transform(), enemies);
    EXPECT_EQ(GameObject::Find("/Enemies"), nullptr);
    EXPECT_EQ(GameObject::Find("/"), nullptr);
    EXPECT_EQ(level->GetChild(3), nullptr);
    EXPECT_TRUE(log.Contains("child index 3 out of range"));
}

TEST(TransformHierarchy, CyclesAreRefused) {
    World world;
    coretest::LogCapture log;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // The refused call must leave both links as they were; a loop would make any walk up the
    // parents endless.
    a->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains("own descendant"));
}

TEST(TransformHierarchy, ReparentUnderInactiveParentDisables) {
    // Declared before the world so that it is destroyed after it: the Recorder holds a pointer to
    // it and may still write while the world shuts down.
    std::vector<std::string> journal;
    World world;
    GameObject* box = GameObject::Create("box");
    box->SetActive(false);
    GameObject* item = GameObject::Create("item");
    item->AddComponent<coretest::Recorder>(&journal);
    item->transform()->SetParent(box->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_EQ(journal.back(), "item.OnDisable");
}

TEST(TransformHierarchy, DetachedCopyWakesWhenAdopted) {
    std::vector<std::string> journal;
    World world;
    auto detached = GameObject::CreateDetached("shell");
    detached->AddComponent<coretest::Recorder>(&journal);
    EXPECT_TRUE(journal.empty());
    Transform* parent = GameObject::Create("gun")->transform();
    // Ownership passes from the detached handle to the tree, so detached must not be used
    // afterwards; the returned pointer does not own the object.
    GameObject* shell = Transform::Adopt(std::move(detached), parent, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"shell.Awake", "shell.OnEnable"}));
    EXPECT_EQ(shell->transform()->parent(), parent);
}
