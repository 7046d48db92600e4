#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game/core/ProfileTestFolder.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/profile/MainValues.h"

namespace {

using ProfileSavedBehind = ProfileTestFolder;

TEST_F(ProfileSavedBehind, ASaveHandedToTheWriterReadsBackWhole) {
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    engine::DataFolder::SetWriteBehind(true);
    MainValues::mv()->coins = 4242;
    MainValues::mv()->debugCurrentTime = "12.03.2024 10:00:00 — 坦克";
    const std::string written = ProfileFile::ProfileJsonText(*MainValues::mv());
    ASSERT_TRUE(LoadSave::SaveGame());
    MainValues::mv()->coins = 1; // the copy was taken when the save was made

    LoadSave again;
    ASSERT_EQ(again.Load(), LoadSave::LoadResult::Loaded) << "the load waits for the save";
    EXPECT_EQ(ProfileFile::ProfileJsonText(*MainValues::mv()), written);
    EXPECT_TRUE(engine::DataFolder::FlushWrites());
    engine::DataFolder::SetWriteBehind(false);
    EXPECT_TRUE(errors.empty());
}

// A process that saves as fast as it can through the writer is killed at a random moment, again
// and again: each time the file on disk must still be a whole profile, the last one or an
// earlier one, and never missing.
TEST_F(ProfileSavedBehind, AWriterKilledAtAnyMomentLeavesAWholeProfile) {
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    int lastCoins = MainValues::mv()->coins;
    for (int round = 1; round <= 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::DataFolder::SetWriteBehind(true);
            for (int i = 1; i <= 100000; ++i) {
                MainValues::mv()->coins = round * 1000000 + i;
                (void)LoadSave::SaveGame();
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + (round * 37) % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        LoadSave after;
        ASSERT_EQ(after.Load(), LoadSave::LoadResult::Loaded) << "round " << round;
        const int coins = MainValues::mv()->coins;
        EXPECT_TRUE(coins == lastCoins || coins / 1000000 == round) << "round " << round << ": " << coins;
        lastCoins = coins;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
