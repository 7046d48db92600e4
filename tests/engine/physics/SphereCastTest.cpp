/*
 * Sweeps a ball of radius 0.2 along +z through boxes made by MakeBox and checks what is hit,
 * where, and in which cases a hit is left out. Expected numbers follow from boxes one unit wide,
 * whose faces lie 0.5 from their centres. The single cast gives the nearest hit, while
 * SphereCastAll gives a list that is sorted here before it is compared.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

class SphereCast : public PhysicsTest {};

TEST_F(SphereCast, ReportsWhereTheBallFirstTouches) {
    MakeBox("wall", Vector3(0.0f, 0.0f, 5.0f));
    const auto hit = Physics::SphereCast(Vector3::zero, 0.2f, Vector3::forward, 100.0f);
    ASSERT_TRUE(hit);
    // The near face is at 5 - 0.5 = 4.5, and the centre halts at 4.5 - 0.2 = 4.3. The contact
    // point lies on the face itself.
    EXPECT_NEAR(hit->distance, 4.3f, 1e-3f) << "the centre stops a radius short of the face";
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_TRUE(hit->normal == Vector3::back);

    // The box ends at x = 0.5, so a ray at 0.65 misses by 0.15, while the ball reaches in to 0.45.
    const Vector3 grazing(0.65f, 0.0f, 0.0f);
    EXPECT_FALSE(Physics::Raycast(grazing, Vector3::forward)) << "a ray passes the edge";
    EXPECT_TRUE(Physics::SphereCast(grazing, 0.2f, Vector3::forward, 100.0f)) << "the ball does not";
    // Contact needs 4.3 of travel, so a limit of 4.2 ends the sweep just before it.
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.2f, Vector3::forward, 4.2f));
}

TEST_F(SphereCast, IgnoresWhatTheBallOverlapsAtTheStart) {
    MakeBox("muzzle", Vector3::zero);
    MakeBox("target", Vector3(0.0f, 0.0f, 5.0f));
    const Vector3 touchingFace(0.0f, 0.0f, 0.6f); // ball reaches 0.1 into the muzzle box
    const auto hit = Physics::SphereCast(touchingFace, 0.2f, Vector3::forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "target");
    const auto all = Physics::SphereCastAll(touchingFace, 0.2f, Vector3::forward, 100.0f);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().collider->name(), "target");
}

TEST_F(SphereCast, AllHitsHonourMaskAndTriggers) {
    LayerMask::SetLayerName(10, "MissCollider");
    MakeBox("a", Vector3(0.0f, 0.0f, 3.0f));
    MakeBox("miss", Vector3(0.0f, 0.0f, 6.0f))->SetLayer(10);
    MakeBox("sensor", Vector3(0.0f, 0.0f, 9.0f))->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Shifted by 0.3, this box still spans x from -0.2 to 0.8 and stays in the ball's path;
    // "aside" begins at 2.5 and does not.
    MakeBox("b", Vector3(0.3f, 0.0f, 12.0f));
    MakeBox("aside", Vector3(3.0f, 0.0f, 6.0f));

    // Takes the hits by value so that it can sort them by distance, which keeps the comparison
    // independent of the order the query returns.
    const auto names = [](std::vector<RaycastHit> hits) {
        std::sort(hits.begin(), hits.end(), [](const auto& l, const auto& r) { return l.distance < r.distance; });
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    };
    EXPECT_EQ(names(Physics::SphereCastAll(Vector3::zero, 0.2f, Vector3::forward, 100.0f)),
              (std::vector<std::string>{"a", "miss", "sensor", "b"}));
    EXPECT_EQ(names(Physics::SphereCastAll(Vector3::zero, 0.2f, Vector3::forward, 100.0f, ~LayerMask::GetMask({"MissCollider"}),
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"a", "b"}));
    // Starting at z = 4 the ball reaches back to 3.8, already clear of "a", which ends at 3.5.
    // With "miss" masked out, the sensor's face at 8.5 comes first.
    const auto past = Physics::SphereCast(Vector3(0.0f, 0.0f, 4.0f), 0.2f, Vector3::forward, 100.0f,
                                          ~LayerMask::GetMask({"MissCollider"}));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->collider->name(), "sensor") << "triggers count unless asked otherwise";
}
