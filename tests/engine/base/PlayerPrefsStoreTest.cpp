/*
 * Exercises the PlayerPrefs store against a settings file in a temporary data folder. PlayerPrefs
 * is static and outlives a single test, so the fixture first moves the data folder and then
 * reloads, and the tests call Reload to imitate a restart of the game. The cases separate three
 * outcomes of loading: a good file, a damaged file that is renamed so saving can go on, and an
 * unreadable one that blocks saving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "engine/base/DataFolder.h"
#include "engine/base/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class PlayerPrefsTest : public TempDataFolder {
protected:
    void SetUp() override {
        // The base class has to set the new root first. A Reload before that would read from the
        // previous folder and keep values that do not belong to this test.
        TempDataFolder::SetUp();
        PlayerPrefs::Reload();
    }

    fs::path SettingsFile() const { return root / PlayerPrefs::FileName; }
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    PlayerPrefs::SetInt("IsRated", 1);
    PlayerPrefs::SetFloat("volume", 0.7f);
    PlayerPrefs::SetString("lastOnlineTime", "3/4/2024 10:15:00 PM");
    PlayerPrefs::SetString("", "empty keys are keys too");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Changed after Save, so both this 0 and the new OnlineCheck key exist in memory only and must
    // be gone after Reload.
    PlayerPrefs::SetInt("IsRated", 0);
    PlayerPrefs::SetInt("OnlineCheck", 0);

    PlayerPrefs::Reload();

    EXPECT_EQ(PlayerPrefs::GetInt("IsRated"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.7f);
    EXPECT_EQ(PlayerPrefs::GetString("lastOnlineTime"), "3/4/2024 10:15:00 PM");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty keys are keys too");
    EXPECT_FALSE(PlayerPrefs::HasKey("OnlineCheck"));
    EXPECT_TRUE(errors.empty());
}

// Flush reports success when nothing is pending but creates no file. Deleting counts as a change
// as well: the DeleteAll near the end is the sole change before its Flush, and it still has to
// reach the disk.
TEST_F(PlayerPrefsTest, FlushWritesOnlyPendingChanges) {
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_FALSE(fs::exists(SettingsFile())) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("cons", 1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    PlayerPrefs::DeleteKey("cons");
    PlayerPrefs::SetInt("consatt", 1);
    ASSERT_TRUE(PlayerPrefs::Flush());

    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("cons"));
    EXPECT_EQ(PlayerPrefs::GetInt("consatt"), 1);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Flush());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("consatt"));
}

// A key holds one value of one type. Asking for another type gives the caller's default, without
// conversion: "i" holds 3, yet GetFloat returns 1.5 and GetString returns "none". Setting a key
// with a different type replaces the old value.
TEST_F(PlayerPrefsTest, EachKeyKeepsItsType) {
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetString("s", "12");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();

    EXPECT_EQ(PlayerPrefs::GetFloat("f", 9.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7) << "an integral float stays a float across a save";
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);

    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

// A refused value leaves the store as it was: volume keeps 0.5 and other is not created. Each of
// the two refusals logs one error.
TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("other", std::numeric_limits<float>::infinity());

    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PlayerPrefsTest, CorruptFilesAreSetAsideWithAnError) {
    // Three kinds of damage: text that is not JSON, valid JSON that is not an object, and an
    // object with a value of the wrong type.
    const std::string corruptTexts[] = {"\x01\x02 not json", "[1, 2]", R"({"ints": {"IsRated": "yes"}})"};
    for (const std::string& text : corruptTexts) {
        // Also removes the .corrupt file of the previous round. Otherwise the next one would get a
        // numbered name and the check below would look at old content.
        fs::remove_all(root);
        errors.clear();
        PutFile(SettingsFile(), text);

        PlayerPrefs::Reload();

        EXPECT_FALSE(PlayerPrefs::HasKey("IsRated")) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(SettingsFile().string()), std::string::npos) << errors[0];
        EXPECT_EQ(FileText(root / "settings.prefs.json.corrupt"), text) << "the bad file is kept, not dropped";
        EXPECT_FALSE(fs::exists(SettingsFile()));
    }

    // The root is not cleared here, so the set-aside file of the last round still exists and the
    // new one has to take the suffix .2. The Save also shows that the store is usable again after
    // a damaged file.
    PlayerPrefs::SetInt("IsRated", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PutFile(SettingsFile(), "{");
    PlayerPrefs::Reload();
    EXPECT_EQ(FileText(root / "settings.prefs.json.corrupt.2"), "{") << "an earlier set-aside file is not overwritten";
}

// A file that cannot be read may still hold good settings, so it is treated differently from a
// damaged one: it is neither renamed nor replaced, and saving stays refused.
TEST_F(PlayerPrefsTest, FileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    enum class Kind { NoPermission, Fifo, Folder };
    const struct {
        const char* name;
        Kind kind;
        const char* reason;
    } cases[] = {
        {"no read permission", Kind::NoPermission, "Permission denied"},
        {"a FIFO in its place", Kind::Fifo, "not a regular file"},
        {"a folder in its place", Kind::Folder, "not a regular file"},
    };
    const std::string saved = R"({"ints": {"IsRated": 1}})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, since the previous round may have left a file, a FIFO or a folder with
        // content.
        fs::remove_all(SettingsFile());
        errors.clear();
        if (c.kind == Kind::NoPermission) {
            PutFile(SettingsFile(), saved);
            MakeUnreadable(SettingsFile());
        } else if (c.kind == Kind::Fifo) {
            PutFifo(SettingsFile());
        } else {
            fs::create_directories(SettingsFile() / "inside");
        }
        {
            // Limited to the Reload, because root would pass the permission check. The former
            // rights return at the closing brace, before the checks.
            const WithoutRootRights asUser;
            PlayerPrefs::Reload();
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("IsRated"));
        ASSERT_EQ(errors.size(), 1u);
        // Matches the path and the start of the reason, leaving the rest of the message open.
        EXPECT_NE(errors[0].find(SettingsFile().string() + " cannot be read (" + c.reason), std::string::npos) << errors[0];

        PlayerPrefs::SetInt("consent", 1);
        // When run as root the rights are back by now and a write could succeed, so the refusal
        // has to follow from the failed Reload.
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Flush());
        EXPECT_EQ(Entries(root), std::vector<std::string>{PlayerPrefs::FileName}) << "nothing set aside or written";
        if (c.kind == Kind::NoPermission) {
            // Makes the file readable again so that its content can be compared.
            fs::permissions(SettingsFile(), fs::perms::owner_read);
            EXPECT_EQ(FileText(SettingsFile()), saved);
        }
    }
}

TEST_F(PlayerPrefsTest, RunawayFileIsSetAsideUnread) {
    PutFile(SettingsFile(), "");
    // One byte above the limit, made by extending the empty file without writing that much data.
    // The size check below confirms it was moved whole.
    fs::resize_file(SettingsFile(), PlayerPrefs::maxFileBytes + 1);
    PlayerPrefs::Reload();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("larger than"), std::string::npos) << errors[0];
    EXPECT_EQ(fs::file_size(root / "settings.prefs.json.corrupt"), PlayerPrefs::maxFileBytes + 1);
    PlayerPrefs::SetInt("IsRated", 1);
    EXPECT_TRUE(PlayerPrefs::Save()) << "a file set aside is out of the way";
}

// No Reload call appears here: SetRoot alone must make the store drop what it holds and read from
// the new folder. That includes the unsaved "elsewhere".
TEST_F(PlayerPrefsTest, ChangingTheDataFolderReloads) {
    PlayerPrefs::SetInt("IsGDPRShown", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    engine::DataFolder::SetRoot(root / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("IsGDPRShown"));
    PlayerPrefs::SetInt("elsewhere", 1);

    engine::DataFolder::SetRoot(root);
    EXPECT_EQ(PlayerPrefs::GetInt("IsGDPRShown"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("elsewhere")) << "unsaved values of the other folder are dropped";
}

} // namespace
