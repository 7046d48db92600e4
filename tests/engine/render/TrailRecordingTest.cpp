/*
 * Flies an object through a stepped World and checks which points its trail keeps. Fly sets the
 * position before it steps, so a frame records the place just reached, and point age follows the
 * scaled game clock.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Fly(World& world, Transform* t, int frames, Vector3 step) {
    for (int i = 0; i < frames; ++i) {
        t->SetPosition(t->position() + step);
        world.Step(kFrame);
    }
}

} // namespace

TEST(TrailRecording, RecordsTheFlightSpacedByMinDistanceAndFadesOnGameTime) {
    World world;
    GameObject* rocket = GameObject::Create("rocket");
    auto* trail = rocket->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1.0f;

    Fly(world, rocket->transform(), 10, {0.5f, 0, 0});
    // Positions run 0.5, 1.0 and so on to 5.0. With a spacing of 1, points land at 0.5, 1.5, 2.5,
    // 3.5 and 4.5; the stop at 5.0 is 0.5 past the last and adds none.
    ASSERT_EQ(trail->positionCount(), 5) << "one point per unit flown";
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.5f, 0, 0));
    EXPECT_EQ(trail->GetPosition(4), Vector3(4.5f, 0, 0));

    Time::SetTimeScale(0.0f);
    Fly(world, rocket->transform(), 60, Vector3::zero);
    EXPECT_EQ(trail->positionCount(), 5) << "nothing fades while the clock is stopped";
    Time::SetTimeScale(1.0f);
    // Thirty frames equal the 0.5 s lifetime. The newest flight point, at 4.5, was laid one frame
    // before the flight ended, so it has outlived its time as well.
    Fly(world, rocket->transform(), 30, Vector3::zero);
    ASSERT_EQ(trail->positionCount(), 1) << "the flight faded; only where the rocket stands is left";
    EXPECT_EQ(trail->GetPosition(0), Vector3(5, 0, 0));
}

TEST(TrailRecording, EmittingClearAndReactivation) {
    World world;
    GameObject* shell = GameObject::Create("shell");
    auto* trail = shell->AddComponent<TrailRenderer>();
    trail->minVertexDistance = 0.0f;

    Fly(world, shell->transform(), 3, {1, 0, 0});
    EXPECT_EQ(trail->positionCount(), 3);
    trail->emitting = false;
    Fly(world, shell->transform(), 3, {1, 0, 0});
    EXPECT_EQ(trail->positionCount(), 3) << "old points stay, no new ones";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    Fly(world, shell->transform(), 2, {1, 0, 0});
    shell->SetActive(false);
    // The move happens while inactive, so neither the two earlier points nor a stretch across the
    // jump to 100 may appear afterwards.
    shell->transform()->SetPosition({100, 0, 0});
    shell->SetActive(true);
    world.Step(kFrame);
    ASSERT_EQ(trail->positionCount(), 1) << "a re-used shell starts a fresh trail where it is";
    EXPECT_EQ(trail->GetPosition(0), Vector3(100, 0, 0));
}
