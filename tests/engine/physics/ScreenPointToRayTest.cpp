/*
 * Builds rays from a PickCamera and a screen point, then checks them first as plain geometry and
 * afterwards by casting one into a scene with two boxes. The first test makes no World, because
 * the conversion needs just the camera's pose, screen size and field of view.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PickCamera.h"

using namespace engine;
using namespace physicstest;

TEST(ScreenPointToRay, CentreLooksAlongTheCameraAndEdgesSpanTheFieldOfView) {
    PickCamera camera;
    camera.position = Vector3(0.0f, 2.0f, -10.0f);
    camera.rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    camera.screenSize = Vector2(800.0f, 400.0f);
    const Ray centre = ScreenPointToRay(camera, Vector2(400.0f, 200.0f));
    EXPECT_TRUE(centre.direction == Vector3::right);
    // A yaw of 90 degrees turns forward into +x, so the near distance of 0.3 shows up in x while y
    // and z stay at the camera.
    EXPECT_TRUE(centre.origin == Vector3(0.3f, 2.0f, -10.0f)) << "on the near plane";

    camera.rotation = Quaternion::identity;
    const Ray top = ScreenPointToRay(camera, Vector2(400.0f, 400.0f));
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f) << "screen y grows upward";
    const Ray right = ScreenPointToRay(camera, Vector2(800.0f, 200.0f));
    // The aspect of 800 / 400 = 2 widens the half-height tan 30°. The ratio x / z is compared, not
    // an angle, because doubling a tangent does not double its angle.
    EXPECT_NEAR(right.direction.x / right.direction.z, 2.0f * std::tan(30.0f * Mathf::Deg2Rad), 1e-4f);
}

TEST(ScreenPointToRay, PicksTheTappedObject) {
    World world;
    MakeBox("left", Vector3(-3.0f, 0.0f, 10.0f));
    MakeBox("right", Vector3(3.0f, 0.0f, 10.0f));
    PickCamera camera;
    camera.screenSize = Vector2(1000.0f, 1000.0f);
    camera.verticalFieldOfView = 90.0f;
    // At 9.5 m the screen spans ±9.5 m, so x = 3 m is 3 / 9.5 of the way to the right edge.
    const float tapX = 500.0f + 500.0f * 3.0f / 9.5f;
    const auto hit = Physics::Raycast(ScreenPointToRay(camera, Vector2(tapX, 500.0f)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "right");
}
