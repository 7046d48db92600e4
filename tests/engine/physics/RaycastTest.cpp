/*
 * Casts rays, lines and swept spheres into hand-placed scenes and checks which collider is
 * reported, at what distance, and on which body. Many rays run from the origin along +z, so a unit
 * box centred at z is met at z - 0.5. A new collider can be hit before any step, while a later
 * transform change shows up only after a step or SyncTransforms. Tests that loop over shapes reuse
 * one spot and must clear it between rounds.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

namespace {

// A closed unit cube of triangles, wound clockwise seen from outside.
void MakeCubeMesh(MeshCollider& mesh, bool convex) {
    std::vector<Vector3> v;
    // The three low bits of the index choose the sign of x, y and z: i = 5 is binary 101 and gives
    // (0.5, -0.5, 0.5). The triangle list below depends on this numbering, so changing the bit
    // order would turn faces inside out or scramble them.
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh.SetMesh(v, {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
    mesh.SetConvex(convex);
}

// Taking the hits by value lets the sort leave the caller's list alone. Sorting first means the
// tests don't depend on the order in which the All queries return their hits.
std::vector<std::string> NamesByDistance(std::vector<RaycastHit> hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
}

} // namespace

class Raycast : public PhysicsTest {};

TEST_F(Raycast, FirstHitIsNearestWithPointNormalAndDistance) {
    // The farther box is created first, so returning hits in creation order would not pass for
    // finding the nearest.
    MakeBox("far", Vector3(0.0f, 0.0f, 9.0f));
    MakeBox("near", Vector3(0.0f, 0.0f, 5.0f));
    const auto hit = Physics::Raycast(Vector3::zero, Vector3::forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_TRUE(hit->point == Vector3(0.0f, 0.0f, 4.5f));
    EXPECT_TRUE(hit->normal == Vector3::back);
    // The front face lies at 4.5: a reach of 4.4 or a line ending at 4.0 stops short of it, and a
    // line ending at 4.6 crosses it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 4.4f)) << "the box is beyond the ray";
    EXPECT_FALSE(Physics::Linecast(Vector3::zero, Vector3(0.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(Physics::Linecast(Vector3::zero, Vector3(0.0f, 0.0f, 4.6f)));
    EXPECT_EQ(NamesByDistance(Physics::RaycastAll(Vector3::zero, Vector3::forward)),
              (std::vector<std::string>{"near", "far"}));
}

// Four boxes stand in line at z = 3, 6, 9 and 12, and each case names the first one left after
// filtering. A wrongly admitted box would be nearer and take the hit, and a wrongly dropped one
// would let a farther box answer.
TEST_F(Raycast, LayerMasksAndTriggersChooseWhatCounts) {
    LayerMask::SetLayerName(9, "ForNotBULLET");
    MakeBox("far", Vector3(0.0f, 0.0f, 12.0f));
    MakeBox("shield", Vector3(0.0f, 0.0f, 9.0f))->SetLayer(LayerMask::NameToLayer("ForNotBULLET"));
    MakeBox("hidden", Vector3(0.0f, 0.0f, 6.0f))->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    MakeBox("sensor", Vector3(0.0f, 0.0f, 3.0f))->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Inverting the mask keeps every layer except the shield's, including the one the default
    // raycast mask leaves out. That is why the last case combines it with the default mask to pass
    // \"hidden\" as well and reach \"far\".
    const int notBullet = ~LayerMask::GetMask({"ForNotBULLET"});

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool hitTriggersGlobally;
        const char* first;
    };
    // An explicit Ignore or Collide overrides the global switch, which the second and fourth cases
    // prove by setting it the opposite way. The switch decides only under UseGlobal, as in the
    // first and third.
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "sensor"},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "shield"},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "shield"},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "sensor"},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, true, "hidden"},
        {notBullet & Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "far"},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.hitTriggersGlobally);
        const auto hit = Physics::Raycast(Vector3::zero, Vector3::forward, 100.0f, c.mask, c.triggers);
        ASSERT_TRUE(hit) << c.first;
        EXPECT_EQ(hit->collider->name(), c.first);
    }
    // The next query passes no trigger rule, so the switch must be on for the sensor to count. The
    // three hits are sensor, hidden and far.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero, Vector3::forward, 100.0f, notBullet).size(), 3u)
        << "every layer but the excluded one, triggers included";
}

TEST_F(Raycast, CastsStartingInsideAColliderDoNotReportIt) {
    struct Case {
        const char* kind;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(GameObject*);
    };
    // The shapes all reach about 1 m from the origin along z. The cube mesh has half-extents of
    // 0.5, so it needs the scale of 2 to match the box.
    const Case cases[] = {
        {"box", [](GameObject* o) { o->AddComponent<BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 2.0f)); }},
        {"sphere", [](GameObject* o) { o->AddComponent<SphereCollider>()->SetRadius(1.0f); }},
        {"capsule", [](GameObject* o) { o->AddComponent<CapsuleCollider>()->SetRadius(1.0f); }},
        {"convex mesh", [](GameObject* o) { MakeCubeMesh(*o->AddComponent<MeshCollider>(), true); o->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f)); }},
        {"triangle mesh", [](GameObject* o) { MakeCubeMesh(*o->AddComponent<MeshCollider>(), false); o->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f)); }},
    };
    MakeBox("target", Vector3(0.0f, 0.0f, 6.0f));
    for (const Case& c : cases) {
        GameObject* shell = GameObject::Create(c.kind);
        c.make(shell);
        // This point is about 0.245 from the centre, so the swept sphere of radius 0.2 also starts
        // wholly inside: 0.445 is well below 1.
        const Vector3 inside(0.1f, 0.1f, 0.2f);
        const auto ray = Physics::Raycast(inside, Vector3::forward);
        ASSERT_TRUE(ray) << c.kind;
        EXPECT_EQ(ray->collider->name(), "target") << c.kind;
        EXPECT_EQ(NamesByDistance(Physics::RaycastAll(inside, Vector3::forward)), std::vector<std::string>{"target"}) << c.kind;
        const auto sweep = Physics::SphereCast(inside, 0.2f, Vector3::forward);
        ASSERT_TRUE(sweep) << c.kind;
        EXPECT_EQ(sweep->collider->name(), "target") << c.kind;
        EXPECT_EQ(NamesByDistance(Physics::SphereCastAll(inside, 0.2f, Vector3::forward)), std::vector<std::string>{"target"})
            << c.kind;
        // The same shape must still be hit from outside, or a collider that was never registered
        // would pass the checks above. The flat faces at z = -1 give exactly 4.0; the sphere, met
        // 0.14 off its axis, gives about 4.01, hence the tolerance.
        const auto fromOutside = Physics::Raycast(Vector3(0.1f, 0.1f, -5.0f), Vector3::forward);
        ASSERT_TRUE(fromOutside) << c.kind;
        EXPECT_EQ(fromOutside->collider->name(), c.kind) << "seen from outside";
        EXPECT_NEAR(fromOutside->distance, 4.0f, 0.06f) << c.kind;
        // The shell has to go at once, since the next one is built at the same place and would
        // otherwise share it.
        world.DestroyImmediate(shell);
    }
}

TEST_F(Raycast, HitNamesTheChildColliderAndTheBodysTransform) {
    GameObject* tank = GameObject::Create("tank");
    tank->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    // The tank has a body but no collider, so whatever is hit must come from a child while the
    // body and transform reported are the tank's.
    Rigidbody* body = AddBody(tank, true);
    GameObject* hull = MakeBox("hull", Vector3(0.0f, 0.0f, 10.0f));
    hull->transform()->SetParent(tank->transform());
    GameObject* tower = MakeSphere("tower", Vector3(3.0f, 0.0f, 10.0f));
    tower->transform()->SetParent(tank->transform());

    const auto hit = Physics::Raycast(Vector3(3.0f, 0.0f, 0.0f), Vector3::forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), tower->GetComponent<SphereCollider>());
    EXPECT_EQ(hit->rigidbody(), body);
    EXPECT_EQ(hit->transform(), tank->transform()) << "the hit object is the body's";
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_EQ(Physics::Raycast(Vector3::zero, Vector3::forward)->collider.Get(), hull->GetComponent<BoxCollider>());
}

TEST_F(Raycast, MovedCollidersAreFoundWhereTheyAreAfterTheStep) {
    GameObject* crate = MakeBox("crate", Vector3(0.0f, 0.0f, 5.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    crate->transform()->SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward)) << "taken up at the next step";
    Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_TRUE(Physics::Raycast(Vector3(10.0f, 0.0f, 0.0f), Vector3::forward));
    crate->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    // Takes up the moved transform without running a step, so the query sees the new place with no
    // time simulated.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
}

TEST_F(Raycast, CollidersMovingWithinABodyOrGrowingAreFollowed) {
    GameObject* tank = GameObject::Create("tank");
    tank->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    AddBody(tank, true);
    GameObject* tower = MakeBox("tower", Vector3(0.0f, 0.0f, 10.0f));
    tower->transform()->SetParent(tank->transform());
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward));
    // The move is local to the tank at z = 10, so the tower lands at (3, 0, 10) although the body
    // itself has not moved.
    tower->transform()->SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
    EXPECT_TRUE(Physics::Raycast(Vector3(3.0f, 0.0f, 0.0f), Vector3::forward));

    GameObject* crate = MakeBox("crate", Vector3(-5.0f, 0.0f, 10.0f));
    // Scaling by 4 gives half-extents of 2, so the face nearest the ray's start is at z = 10 - 2 =
    // 8.
    crate->transform()->SetLocalScale(Vector3(4.0f, 4.0f, 4.0f));
    Steps(1);
    const auto hit = Physics::Raycast(Vector3(-5.0f, 0.0f, 0.0f), Vector3::forward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-3f) << "the scaled box reaches two metres out";
    EXPECT_NEAR(crate->GetComponent<BoxCollider>()->bounds().size().x, 4.0f, 1e-3f);
}

TEST_F(Raycast, KeptHitsReadNullOnceTheColliderIsGone) {
    GameObject* crate = MakeBox("crate", Vector3(0.0f, 0.0f, 5.0f));
    const auto hit = Physics::Raycast(Vector3::zero, Vector3::forward);
    ASSERT_TRUE(hit);
    // The hit was taken before this and is kept across the step. Its collider is read through
    // Get(), which turns null once the object is gone, where a raw pointer would dangle.
    Object::Destroy(crate);
    Steps(1);
    EXPECT_EQ(hit->collider.Get(), nullptr);
    EXPECT_EQ(hit->transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward));
}
