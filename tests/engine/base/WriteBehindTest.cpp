/*
 * Tests saving while the background writer is switched on. WriteTextAtomic hands the text over and
 * returns, reads wait for pending writes to the same file, and FlushWrites waits for the writer
 * and reports whether the newest copies were written. Results reach the completion callbacks on
 * the main thread. The last two tests run the settings store over the same path, where a failed or
 * superseded save must not lose values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempDataFolder.h"
#include "engine/base/DataFolder.h"
#include "engine/base/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

// Saves handed to the background writer, as the game's loop makes them.
class WriteBehind : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        DataFolder::SetWriteBehind(true);
    }
    void TearDown() override {
        // Undoes SetUp in reverse, so write-behind is off again before the base fixture is taken
        // down.
        DataFolder::SetWriteBehind(false);
        TempDataFolder::TearDown();
    }
};

TEST_F(WriteBehind, TheNewestCopyIsWhatReadsAndFlushesSee) {
    // True here means the text was accepted, not that it is on disk yet.
    for (const char* text : {"level 1", "level 2", "level 3"}) EXPECT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", text));
    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), "level 3") << "a read waits for the file's writes";
    EXPECT_TRUE(DataFolder::Exists("SavedData.sav"));

    // The root has no "maps" folder yet, so the write has to create the parent as well.
    EXPECT_TRUE(DataFolder::WriteTextAtomic("maps/world_ownership.json", "{}"));
    EXPECT_TRUE(DataFolder::FlushWrites());
    EXPECT_EQ(FileText(root / "maps/world_ownership.json"), "{}");
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"SavedData.sav", "maps"})) << "no temp files are left";
    EXPECT_TRUE(errors.empty());
}

TEST_F(WriteBehind, AFailedWriteIsLoggedAndToldOnTheMainThread) {
    // A rename can't replace a folder that has something in it. The name itself is acceptable, so
    // the failure shows up only once the writer does its work.
    fs::create_directories(root / "SavedData.sav" / "inside"); // the rename over it fails
    std::vector<bool> heard;
    const std::thread::id main = std::this_thread::get_id();
    bool onMain = true;
    const auto done = [&](bool written) {
        heard.push_back(written);
        // The flag is and-ed with its old value, so a single callback on another thread leaves it
        // false for good.
        onMain = onMain && std::this_thread::get_id() == main;
    };
    EXPECT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", "new", done)) << "handed over";
    // This holds however fast the writer is, because the result is delivered on the main thread,
    // which has not flushed yet.
    EXPECT_TRUE(heard.empty()) << "nobody is told before the writer has finished";

    EXPECT_FALSE(DataFolder::FlushWrites()) << "the newest copy of a file failed";
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(onMain);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "SavedData.sav").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("the previous file is unchanged"), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::is_directory(root / "SavedData.sav" / "inside"));

    // With the obstacle gone, the same name can be written. The earlier failure does not stick:
    // the flush judges the file by its newest write.
    fs::remove_all(root / "SavedData.sav");
    EXPECT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", "new", done));
    EXPECT_TRUE(DataFolder::FlushWrites()) << "the file's newest write made it";
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(WriteBehind, ARefusedNameFailsAtOnce) {
    bool told = false;
    // The path climbs out of the data folder and is refused before any hand-over, so the callback
    // runs inside the call, with no flush needed. The flag turns true only if that callback is
    // given false.
    EXPECT_FALSE(DataFolder::WriteTextAtomic("../escape.txt", "x", [&](bool written) { told = !written; }));
    EXPECT_TRUE(told);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(WriteBehind, SettingsThatFailedToSaveAreSavedAgainByTheNextFlush) {
    using engine::PlayerPrefs;
    // The store is static and may hold values from an earlier test; reloading makes it start from
    // this test's folder.
    PlayerPrefs::Reload();
    fs::create_directories(root / PlayerPrefs::FileName / "inside");
    PlayerPrefs::SetInt("IsRated", 1);
    EXPECT_TRUE(PlayerPrefs::Save()) << "handed over";
    EXPECT_FALSE(DataFolder::FlushWrites());

    fs::remove_all(root / PlayerPrefs::FileName);
    EXPECT_TRUE(PlayerPrefs::Flush()) << "the values were still unsaved, so Flush wrote them";
    // Reloading drops the values in memory, so the 1 read next has to come from the saved file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("IsRated"), 1);
}

// Settings saved twice while the writer is behind, then read again as a restart or a change of
// data folder does: the newer snapshot is what reads back and what stays on disk.
TEST_F(WriteBehind, SettingsReadAgainWhileSnapshotsWaitKeepTheNewest) {
    using engine::PlayerPrefs;
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("JsonAnalyticsFirstActivation", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("IsRated", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Two snapshots may still be waiting here. The first lacks "IsRated", so reading back 1 shows
    // that the second was used.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("IsRated"), 1);
    PlayerPrefs::SetString("RateUsShownDate", "29");
    EXPECT_TRUE(PlayerPrefs::Save());
    DataFolder::SetRoot(root); // the same folder named again: the store reads it anew
    EXPECT_EQ(PlayerPrefs::GetString("RateUsShownDate"), "29");
    EXPECT_TRUE(PlayerPrefs::Flush());
    // Reads the file directly, after the flush, to check that the final snapshot holds keys from
    // separate saves and that no older one landed on top of it.
    const std::string onDisk = FileText(root / PlayerPrefs::FileName);
    EXPECT_NE(onDisk.find("IsRated"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find("RateUsShownDate"), std::string::npos) << onDisk;
}

} // namespace
