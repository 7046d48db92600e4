/*
 * Checks that the simulated wall clock follows the frames of the world, keeps its start time while
 * there is none, and ignores the time scale.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/core/SimulatedWallClock.h"
#include "engine/core/World.h"

using namespace engine;

TEST(SimulatedWallClock, AdvancesWithTheWorldsFramesToTheSecond) {
    const DateTime start = DateTime::Parse("2024-05-01 12:00:00", DateTime::kSortableFormat).value();
    WallClock::Install(std::make_unique<SimulatedWallClock>(start));
    EXPECT_EQ(WallClock::Now(), start) << "no world yet";
    {
        World world;
        world.RunFrames(59);
        EXPECT_EQ(WallClock::Now(), start) << "59 frames are not yet a second";
        world.RunFrames(1);
        EXPECT_EQ(WallClock::Now(), start.AddSeconds(1));
        // A paused game keeps the wall clock going.
        Time::SetTimeScale(0.0f);
        world.RunSeconds(3600.0f);
        // One second from the 60 frames plus 3600 s gives 13:00:01.
        EXPECT_EQ(WallClock::Now().ToText(DateTime::kSortableFormat), "2024-05-01 13:00:01");
    }
    // The installed clock is global, so it is taken out for the tests that follow.
    WallClock::Install(nullptr);
}
