/*
 * Exercises file access by relative name under one data root: atomic writes, capped reads,
 * appends, moves, deletes, clean-up of leftover temp files and the check that a root can be used.
 * Most tests work in the fixture's temporary root and compare three things: the call's result,
 * what is on disk and the errors that were logged. Root and environment are state of the whole
 * process, so the test that changes XDG_DATA_HOME puts it back itself.
 */
#include <gtest/gtest.h>

#include <chrono>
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
    // Neither folder exists yet: reads must cope with that, and the first write has to create both
    // levels.
    DataFolder::SetRoot(root / "not" / "yet");
    EXPECT_FALSE(DataFolder::Exists("SavedData.sav"));
    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), std::nullopt);

    // The explicit length of 8 keeps the NUL inside the string; without it the text would end
    // after "line".
    ASSERT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", std::string("line\0two", 8)));
    ASSERT_TRUE(DataFolder::WriteTextAtomic("maps/world_ownership.json", "{}"));

    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), std::string("line\0two", 8));
    EXPECT_EQ(FileText(root / "not/yet/maps/world_ownership.json"), "{}");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << "a missing file is not an error: " << errors.front();
}

TEST_F(DataFolderTest, ReplacingWritesLeaveNoTempFiles) {
    ASSERT_TRUE(DataFolder::WriteTextAtomic("basecamp.save", "old"));
    ASSERT_TRUE(DataFolder::WriteTextAtomic("basecamp.save", "new"));
    EXPECT_EQ(DataFolder::ReadText("basecamp.save"), "new");
    // The listing must hold just the final name, which shows that neither write left its temp file
    // beside it.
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
    // The old file itself stays writable, so overwriting it in place would succeed here. Without
    // write permission on the folder no temp file can be created or renamed, and the old text
    // survives.
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(DataFolder::WriteTextAtomic("locked/SavedData.sav", "new"));
    EXPECT_EQ(FileText(root / "locked/SavedData.sav"), "old");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DataFolderTest, NamesCannotLeaveTheFolder) {
    // Besides climbing and absolute paths, the list has names that stand for a folder and not a
    // file: "a/.." comes out as the root itself and "sub/" has no file name.
    for (const char* name : {"../escape.txt", "a/../../escape.txt", "/tmp/escape.txt", "", ".", "a/..", "sub/", ".."}) {
        errors.clear();
        EXPECT_TRUE(DataFolder::PathOf(name).empty()) << name;
        EXPECT_FALSE(DataFolder::WriteTextAtomic(name, "x")) << name;
        EXPECT_EQ(DataFolder::ReadText(name), std::nullopt) << name;
        EXPECT_FALSE(errors.empty()) << "refusing \"" << name << "\" is logged";
    }
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));

    // Harmless "." parts and doubled slashes are normalised, not refused.
    EXPECT_EQ(DataFolder::PathOf("./logs//today.txt"), root / "logs" / "today.txt");
}

TEST_F(DataFolderTest, DeleteAndMoveStayInside) {
    ASSERT_TRUE(DataFolder::WriteTextAtomic("SavedData.sav", "profile"));
    // Move creates the missing target folder "old".
    EXPECT_TRUE(DataFolder::Move("SavedData.sav", "old/SavedData.sav"));
    EXPECT_EQ(DataFolder::ReadText("old/SavedData.sav"), "profile");
    EXPECT_FALSE(DataFolder::Exists("SavedData.sav"));
    EXPECT_FALSE(DataFolder::Move("old/SavedData.sav", "../SavedData.sav"));
    // A refused move must leave the source where it was.
    EXPECT_TRUE(DataFolder::Exists("old/SavedData.sav"));

    EXPECT_TRUE(DataFolder::Delete("old/SavedData.sav"));
    EXPECT_FALSE(DataFolder::Delete("old/SavedData.sav")) << "nothing left to delete";
}

TEST(DataFolderRoot, DefaultFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // An empty path drops the explicit root. Root() then follows the environment at each call, as
    // the two setenv steps below show without another SetRoot.
    DataFolder::SetRoot({});

    ::setenv("XDG_DATA_HOME", "/srv/userdata", 1);
    EXPECT_EQ(DataFolder::Root(), fs::path("/srv/userdata/tankwar"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    if (!home.empty()) {
        EXPECT_EQ(DataFolder::Root(), fs::path(home) / ".local/share/tankwar") << "relative XDG paths are ignored";
    }

    const std::uint64_t version = DataFolder::RootVersion();
    DataFolder::SetRoot("some/dir");
    // The version changes with the root, so code that remembers it can tell that the folder is a
    // different one.
    EXPECT_NE(DataFolder::RootVersion(), version);
    // A relative root is resolved against the working directory and normalised.
    EXPECT_EQ(DataFolder::Root(), (fs::current_path() / "some/dir").lexically_normal());

    DataFolder::SetRoot({});
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

} // namespace

namespace {

using engine::FileReadOutcome;

// Opening a FIFO for reading normally waits for a writer, so a plain open could hang the game. The
// file type has to be found out without that wait, and the size limit keeps a huge file out of
// memory.
TEST_F(DataFolderTest, ReadsRefuseFifosAndRunawayFilesWithAnErrorNamingThem) {
    PutFifo(root / "SavedData.sav");
    // Sparse: 17 MB long but takes no disk.
    const fs::path big = root / "settings.prefs.json";
    PutFile(big, "");
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(big, DataFolder::maxReadBytes + 1);

    EXPECT_EQ(DataFolder::Read("SavedData.sav").outcome, FileReadOutcome::NotRegular);
    EXPECT_EQ(DataFolder::Read("settings.prefs.json").outcome, FileReadOutcome::TooLarge);
    EXPECT_EQ(DataFolder::Read("settings.prefs.json", 1).error, "larger than 1 bytes");
    EXPECT_EQ(DataFolder::ReadText("SavedData.sav"), std::nullopt);
    EXPECT_EQ(DataFolder::ReadText("settings.prefs.json"), std::nullopt);
    // The three Read calls return their error without logging it; the two ReadText calls log one
    // each.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find((root / "SavedData.sav").string() + ": not a regular file"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(big.string() + ": larger than"), std::string::npos) << errors[1];
}

TEST_F(DataFolderTest, AppendsOnlyToRegularFiles) {
    // AppendText returns the error text, so an empty string means success.
    EXPECT_EQ(DataFolder::AppendText("logs/events.jsonl", "one\n"), "");
    EXPECT_EQ(DataFolder::AppendText("logs/events.jsonl", "two\n"), "");
    EXPECT_EQ(FileText(root / "logs/events.jsonl"), "one\ntwo\n");

    PutFifo(root / "analytics.jsonl");
    EXPECT_NE(DataFolder::AppendText("analytics.jsonl", "line\n"), "") << "a FIFO with no reader is refused, not waited on";
    fs::create_directories(root / "folder.jsonl");
    EXPECT_NE(DataFolder::AppendText("folder.jsonl", "line\n"), "");
    EXPECT_NE(DataFolder::AppendText("../outside.jsonl", "line\n"), "");
}

// Only the temp files of the files the game writes go, and only at the top of the folder: a
// --data-dir shared with other programs keeps theirs, however alike their names.
TEST_F(DataFolderTest, StaleTempFilesOfCutShortSavesAreRemoved) {
    // An hour is well past the ten-minute limit passed below, while files made just now are well
    // within it.
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto put = [&](const fs::path& path, bool old) {
        PutFile(path, "partial");
        if (old) fs::last_write_time(path, anHourAgo);
    };
    put(root / ".SavedData.sav.tmp-Ab12Cd", true);
    put(root / ".settings.prefs.json.tmp-0x9QzZ", true);
    put(root / "maps/.SavedData.sav.tmp-a1b2c3", true); // below the top: not where the game writes
    put(root / ".report.pdf.tmp-a1b2c3", true);          // another program's, named the same way
    put(root / ".SavedData.sav.tmp-Young1", false);      // a save that may still be running
    put(root / "SavedData.sav", true);                   // the saves themselves
    put(root / "notes.tmp-abcdef", true);                // not a name our temp files take
    put(root / ".SavedData.sav.tmp-toolong1", true);
    // The link's target is an hour old, so an age read through the link would not spare it; it has
    // to stay all the same.
    fs::create_symlink(root / "SavedData.sav", root / ".SavedData.sav.tmp-Zz9Zz9");

    // A name goes when it is a dot, one of the listed names, ".tmp-" and six characters. Of the
    // entries made here, just the first two fit that and are old, regular files at the top of the
    // folder.
    EXPECT_EQ(DataFolder::RemoveStaleTempFiles({"SavedData.sav", "settings.prefs.json"}, std::chrono::minutes(10)), 2);
    EXPECT_EQ(Entries(root), (std::vector<std::string>{".SavedData.sav.tmp-Young1", ".SavedData.sav.tmp-Zz9Zz9",
                                                       ".SavedData.sav.tmp-toolong1", ".report.pdf.tmp-a1b2c3", "SavedData.sav",
                                                       "maps", "notes.tmp-abcdef"}));
    EXPECT_EQ(Entries(root / "maps"), std::vector<std::string>{".SavedData.sav.tmp-a1b2c3"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(DataFolderTest, RootThatCannotHoldTheSavesIsNamed) {
    PutFile(root / "a-file", "x");
    fs::create_directories(root / "locked");
    // The check of the locked folder runs without root rights, so that user must be able to get
    // through the parent folder first.
    OpenRootToEveryone();
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::path deep = root;
    // 25 parts of 200 characters make over 5000, past Linux's path limit of 4096, while each part
    // stays under the 255 allowed for one name. The 300-character name below breaks that second
    // limit instead.
    for (int i = 0; i < 25; ++i) deep /= std::string(200, 'd');
    struct Case {
        const char* name;
        fs::path root;
        bool usable;
    };
    const Case cases[] = {
        {"a fresh folder, made on the way", root / "new" / "data", true},
        {"a file", root / "a-file", false},
        {"inside a file", root / "a-file" / "data", false},
        {"a folder of the kernel's", "/proc/self", false},
        {"a name longer than the system allows", root / std::string(300, 'n'), false},
        {"a path longer than the system allows", deep, false},
        {"a folder without write permission", root / "locked", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder::SetRoot(c.root);
        // Root ignores permission bits, so this one case gives up root's rights. The guard object
        // lives to the end of its block, and the rights are back before the result is checked.
        const bool asUser = c.root == root / "locked";
        std::string why;
        if (asUser) {
            const WithoutRootRights user;
            why = DataFolder::WhyRootIsUnusable();
        } else {
            why = DataFolder::WhyRootIsUnusable();
        }
        // An empty reason means that the root can be used.
        EXPECT_EQ(why.empty(), c.usable) << why;
    }
    EXPECT_TRUE(Entries(root / "new" / "data").empty()) << "the probe file is gone again";
}

} // namespace
