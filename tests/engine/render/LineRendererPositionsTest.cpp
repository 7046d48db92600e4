/*
 * Exercises the point list of a LineRenderer as it grows, shrinks and gets bad indices, then its
 * local-to-world conversion and its width settings. Bad indices are reported through the log and
 * not thrown, so the first test counts error messages beside checking the points.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

TEST(LineRendererPositions, PointsAreSetReadAndResized) {
    World world;
    Debug::SetStderrEnabled(false);
    int errors = 0;
    // The callback refers to the local counter, so it has to be unsubscribed before the test
    // returns. Stderr output is a global switch and is turned back on there too.
    const auto id = Debug::Subscribe([&errors](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Error) ++errors;
    });
    auto* beam = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    EXPECT_EQ(beam->positionCount(), 0);

    beam->SetPositionCount(2);
    beam->SetPosition(0, {0, 1, 0});
    beam->SetPosition(1, {0, 1, 40});
    EXPECT_EQ(beam->GetPosition(1), Vector3(0, 1, 40));
    // With two points, index 2 is one past the end. The write is refused with an error and does
    // not grow the list; the read at -1 gives zero and the second error.
    beam->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(beam->GetPosition(-1), Vector3::zero);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(beam->positionCount(), 2);

    beam->SetPositionCount(3);
    EXPECT_EQ(beam->GetPosition(2), Vector3::zero) << "new points start at the origin";
    beam->SetPositionCount(1);
    EXPECT_EQ(beam->GetPositions(), std::vector<Vector3>{Vector3(0, 1, 0)});
    // Setting the whole list also sets the count, here from 1 to 4.
    beam->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(beam->positionCount(), 4);
    // A negative count is taken as zero.
    beam->SetPositionCount(-5);
    EXPECT_EQ(beam->positionCount(), 0);

    Debug::Unsubscribe(id);
    Debug::SetStderrEnabled(true);
}

TEST(LineRendererPositions, LocalPointsFollowTheObjectAndWidthsRamp) {
    World world;
    GameObject* outline = GameObject::Create("border");
    outline->transform()->SetPosition({10, 0, 0});
    outline->transform()->SetLocalScale({2, 2, 2});
    auto* line = outline->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1, 0.015f, 0}});
    // Scale comes before position: (1, 0.015, 0) * 2 + (10, 0, 0) = (12, 0.03, 0). The bounds are
    // in world space as well, centred between x = 10 and x = 12.
    EXPECT_EQ(line->GetWorldPosition(1), Vector3(12, 0.03f, 0));
    EXPECT_EQ(line->bounds().center.x, 11.0f);

    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.05f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.05f);
    // Halfway between 0.2 and 0.05 is 0.125.
    EXPECT_NEAR(line->widthCurve.Evaluate(0.5f) * line->widthMultiplier, 0.125f, 1e-6f) << "a straight ramp";
    line->widthMultiplier = 2.0f;
    // The multiplier scales the curve when a width is read, so the start goes from 0.2 to 0.4
    // without the curve being edited.
    EXPECT_FLOAT_EQ(line->startWidth(), 0.4f);
}
