#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/hero/vehicles/CrosshairDrag.h"

namespace {

using engine::Vector2;

// The crosshair stays within ±330 × s by ±550 × s pixels of the screen centre, s being the
// screen's smaller ratio to 1080 × 1920.
TEST(CrosshairDrag, TheCrosshairIsKeptInABoxAroundTheScreenCentre) {
    struct Case {
        float width, height;
        Vector2 point;
        Vector2 kept;
    };
    const std::vector<Case> cases{
        {1080, 1920, {540, 960}, {540, 960}},     // the centre
        {1080, 1920, {1000, 960}, {870, 960}},    // past the right edge of the box
        {1080, 1920, {10, 100}, {210, 410}},      // past the lower left corner
        {1080, 1920, {600, 1700}, {600, 1510}},   // above it
        {540, 960, {500, 900}, {435, 755}},       // half the size: s = 0.5
        {1080, 960, {1000, 900}, {705, 755}},     // a wide window: the height gives s = 0.5
    };
    for (const Case& c : cases) {
        const float s = CrosshairDrag::ScreenScale(c.width, c.height);
        const Vector2 kept = CrosshairDrag::ClampToBox(c.point, {c.width / 2, c.height / 2}, s, 330.0f, 550.0f);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-3f) << c.width << "x" << c.height << " at " << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-3f) << c.width << "x" << c.height << " at " << c.point.x << ", " << c.point.y;
    }
}

// The drag moves the crosshair by the finger's travel, never out of 0.1..0.9 of the viewport, and
// a finger that comes back moves it back from where it stopped.
TEST(CrosshairDrag, TheDragMovesTheCrosshairByTheFingersTravelWithinTheViewport) {
    CrosshairDrag drag;
    drag.touchLastEndPos = {0.5f, 0.5f};
    struct Step {
        Vector2 finger;
        Vector2 crosshair;
    };
    for (const Step& s : {Step{{0.6f, 0.45f}, {0.6f, 0.45f}}, Step{{1.0f, 0.0f}, {0.9f, 0.1f}},
                          Step{{0.9f, 0.2f}, {0.8f, 0.3f}}, Step{{-0.5f, 2.0f}, {0.1f, 0.9f}}}) {
        drag.touchEndPosition = s.finger;
        drag.Drag();
        EXPECT_NEAR(drag.touchPositionLerp.x, s.crosshair.x, 1e-5f) << "finger at " << s.finger.x << ", " << s.finger.y;
        EXPECT_NEAR(drag.touchPositionLerp.y, s.crosshair.y, 1e-5f) << "finger at " << s.finger.x << ", " << s.finger.y;
        EXPECT_EQ(drag.touchLastEndPos, s.finger);
    }
}

// A held finger fires at once and then once every fireRate seconds; a fire rate of 0 fires in
// every frame.
TEST(CrosshairDrag, AHeldFingerFiresAtOnceAndThenAtTheWeaponsCadence) {
    for (const float rate : {0.105f, 0.24f, 0.0f}) {
        CrosshairDrag drag;
        std::vector<int> firedFrames;
        for (int f = 0; f < 40; ++f) {
            const float now = 1.0f + static_cast<float>(f) / 60.0f;
            if (drag.FireDue(now, rate)) firedFrames.push_back(f);
        }
        ASSERT_FALSE(firedFrames.empty());
        EXPECT_EQ(firedFrames.front(), 0) << "at rate " << rate;
        const int expectedGap = rate == 0.0f ? 1 : static_cast<int>(std::ceil(rate * 60.0f));
        for (std::size_t i = 1; i < firedFrames.size(); ++i)
            EXPECT_EQ(firedFrames[i] - firedFrames[i - 1], expectedGap) << "at rate " << rate;
    }
}

} // namespace
