/*
 * Checks that pausing and quitting both store the wall-clock time as the last time online, set the
 * online flag to 0, and have this on disk at once. A hand-driven clock makes the stamps exact and
 * lets the test cross midnight.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/ServicesTestSupport.h"
#include "engine/base/DateTime.h"
#include "engine/base/ManualWallClock.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/WallClock.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/OfflineTime.h"
#include "game/core/level/RateUsRule.h"

using engine::PlayerPrefs;

namespace {

class OfflineTimeStamp : public servicestest::ServicesTest {
protected:
    // The wall clock is installed globally, so the test's own one is taken out again before the
    // next test runs.
    void TearDown() override {
        engine::WallClock::Install(nullptr);
        ServicesTest::TearDown();
    }
};

TEST_F(OfflineTimeStamp, PauseAndQuitStoreTheWallClockInTheGeneralForm) {
    const engine::DateTime evening = engine::DateTime::Parse("2024-03-04 22:15:00", engine::DateTime::kSortableFormat).value();
    auto& wallClock = static_cast<engine::ManualWallClock&>(engine::WallClock::Install(std::make_unique<engine::ManualWallClock>(evening)));
    UseProfile();
    engine::GameObject::Create("Core")->AddComponent<GameManager>();
    Frame();

    engine::Application::SetPaused(true);
    PlayerPrefs::Reload(); // a phone may end the paused app at once: the stamp is on disk already
    EXPECT_EQ(PlayerPrefs::GetString(OfflineTime::lastOnlineTimeKey), "03/04/2024 22:15:00");
    EXPECT_EQ(PlayerPrefs::GetInt(OfflineTime::onlineCheckKey, -1), 0);
    EXPECT_EQ(RateUsRule::TodayDayOfMonth(), "04");

    // The flag is raised again so that the 0 read after quitting must come from the quit, not from
    // the pause before.
    PlayerPrefs::SetInt(OfflineTime::onlineCheckKey, 1);
    // 7290 seconds are 2:01:30, so 22:15:00 becomes 00:16:30 on the next day and the day of the
    // month goes from 04 to 05.
    wallClock.Advance(2 * 3600 + 90);
    world->SendApplicationQuit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString(OfflineTime::lastOnlineTimeKey), "03/05/2024 00:16:30");
    EXPECT_EQ(PlayerPrefs::GetInt(OfflineTime::onlineCheckKey, -1), 0);
    EXPECT_EQ(RateUsRule::TodayDayOfMonth(), "05");
}

} // namespace
