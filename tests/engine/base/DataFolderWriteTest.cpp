#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "TempDataFolder.h"
#include "engine/base/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

class DataFolderTest : public TempDataFolder {};

TEST_F(DataFolderTest, WritesCreateTheFolderAndReadBack) {
    DataFolder::SetRoot(root / "not" / "yet");
    EXPECT_FALSE(DataFolder::Exists("SavedData.sav"));
    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), std::nullopt);

    ASSERT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", std::string("line\0two", 8)));
    ASSERT_TRUE(DataFolder::WriteTextAtomic("maps/world_ownership.json", "{}"));

    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), std::string("line\0two", 8));
    EXPECT_EQ(FileText(root / "not/yet/maps/world_ownership.json"), "{}");
    EXPECT_TRUE(errors.empty()) << "a missing file is not an error: " << errors.front();
}

TEST_F(DataFolderTest, ReplacingWritesLeaveNoTempFiles) {
    ASSERT_TRUE(DataFolder::WriteTextAtomic("basecamp.save", "old"));
    ASSERT_TRUE(DataFolder::WriteTextAtomic("basecamp.save", "new"));
    EXPECT_EQ(DataFolder::ReadText("basecamp.save"), "new");
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"basecamp.save"}));
}

TEST_F(DataFolderTest, FailedWriteKeepsTheOldFile) {
    // The target is a folder: the rename over it fails after the temp file was fully written.
    fs::create_directories(root / "SavedData.sav" / "inside");
    EXPECT_FALSE(DataFolder::WriteTextAtomic("SavedData.sav", "new"));
    EXPECT_TRUE(fs::is_directory(root / "SavedData.sav" / "inside"));
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"SavedData.sav"})) << "the temp file is removed";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "SavedData.sav").string()), std::string::npos) << errors[0];
}

TEST_F(DataFolderTest, WriteIntoReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_TRUE(DataFolder::WriteTextAtomic("locked/SavedData.sav", "old"));
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(DataFolder::WriteTextAtomic("locked/SavedData.sav", "new"));
    EXPECT_EQ(FileText(root / "locked/SavedData.sav"), "old");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DataFolderTest, NamesCannotLeaveTheFolder) {
    for (const char* name : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt", "", ".", "a/..", "sub/", ".."}) {
        errors.clear();
        EXPECT_TRUE(DataFolder::PathOf(name).empty()) << name;
        EXPECT_FALSE(DataFolder::WriteTextAtomic(name, "x")) << name;
        EXPECT_EQ(DataFolder::ReadText(name), std::nullopt) << name;
        EXPECT_FALSE(errors.empty()) << "refusing \"" << name << "\" is logged";
    }
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));

    EXPECT_EQ(DataFolder::PathOf("./logs//today.txt"), root / "logs" / "today.txt");
}

TEST_F(DataFolderTest, DeleteAndMoveStayInside) {
    ASSERT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", "profile"));
    EXPECT_TRUE(DataFolder::Move("SavedData.sav", "old/SavedData.sav"));
    EXPECT_EQ(DataFolder::ReadText("old/SavedData.sav"), "profile");
    EXPECT_FALSE(DataFolder::Exists("SavedData.sav"));
    EXPECT_FALSE(DataFolder::Move("old/SavedData.sav", "../SavedData.sav"));
    EXPECT_TRUE(DataFolder::Exists("old/SavedData.sav"));

    EXPECT_TRUE(DataFolder::Delete("old/SavedData.sav"));
    EXPECT_FALSE(DataFolder::Delete("old/SavedData.sav")) << "nothing left to delete";
}

TEST(DataFolderRoot, DefaultFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    DataFolder::SetRoot({});

    ::setenv("XDG_DATA_HOME", "/srv/userdata", 1);
    EXPECT_EQ(DataFolder::Root(), fs::path("/srv/userdata/tankwar"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    if (!home.empty()) {
        EXPECT_EQ(DataFolder::Root(), fs::path(home) / ".local/share/tankwar") << "relative XDG paths are ignored";
    }

    const std::uint64_t version = DataFolder::RootVersion();
    DataFolder::SetRoot("some/dir");
    EXPECT_NE(DataFolder::RootVersion(), version);
    EXPECT_EQ(DataFolder::Root(), (fs::current_path() / "some/dir").lexically_normal());

    DataFolder::SetRoot({});
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

} // namespace
