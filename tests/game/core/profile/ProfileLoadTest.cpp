/*
 * Checks how a profile is loaded, repaired, saved and protected when its file is old, damaged,
 * unreadable or not writable. Load ends in one of three ways here: the stored profile, a new game
 * that replaces the file, or a new game that lives in memory and may not be saved. The tests put
 * bytes on disk, load them, then compare the profile in memory, the log and the folder. Content
 * that cannot be parsed is moved aside and replaced; a file that cannot be read or moved must stay
 * exactly as it is.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/ProfileTestFolder.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"

namespace {

// Marks the one log line that calls a save corrupt. Tests count it, so that an access problem is
// not mistaken for damage.
constexpr const char* corruptedLine = "Corrupted save file! Resetting... Error: ";

// The JSON of a profile as the game writes it, ready to be edited before it is put on disk.
engine::Json ProfileJson(const MainValues& profile) { return engine::Json::parse(ProfileFile::ProfileJsonText(profile)); }

// The state of a new game after loading, with the starting tank already placed: slot 1 holds tank
// 0 and the other slots are empty, marked by -1. An ASSERT in here leaves just this function, so a
// caller goes on after it fails.
void ExpectNewGameInMemory(const MainValues& profile) {
    // Checked with ASSERT because the next line reads the first element.
    ASSERT_EQ(profile.savedTanks.size(), 20u);
    EXPECT_EQ(profile.savedTanks[0].level, 1);
    EXPECT_EQ(profile.slotsState[1].globalTankId, 0);
    EXPECT_EQ(profile.slotsState[1].tankID, 0);
    for (int slot : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(profile.slotsState[slot].tankID, -1) << "slot " << slot;
    EXPECT_FALSE(profile.firstMergeStart);
    ASSERT_TRUE(profile.currentTank.has_value());
    EXPECT_EQ(profile.currentTank->level, 0);
    ASSERT_TRUE(profile.tankMan[0].has_value());
    EXPECT_TRUE(profile.tankMan[0]->isOpen);
    EXPECT_EQ(profile.tankMan[0]->level, 1);
    for (int i = 1; i < MainValues::tankManCount; ++i) {
        ASSERT_TRUE(profile.tankMan[i].has_value());
        EXPECT_FALSE(profile.tankMan[i]->isOpen);
        EXPECT_EQ(profile.tankMan[i]->level, 0);
    }
    EXPECT_EQ(profile.currentTankMan, 0);
    EXPECT_EQ(profile.coins, 210);
    EXPECT_EQ(profile.baseCampLevelStart, 1);
}

} // namespace

using ProfileLoad = ProfileTestFolder;

TEST_F(ProfileLoad, FirstStartWritesANewGameAndReadsItBack) {
    LoadSave loader;
    // The loader's version is what a new profile gets, as the check for 14 below shows.
    loader.saveVer = 14;
    EXPECT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);

    ASSERT_NE(MainValues::mv(), nullptr);
    ExpectNewGameInMemory(*MainValues::mv());
    EXPECT_EQ(MainValues::mv()->saveVer, 14);
    EXPECT_TRUE(MainValues::mv()->decalsOpen[0]);
    EXPECT_TRUE(MainValues::mv()->decalsUnlocked[1]);
    EXPECT_TRUE(MainValues::mv()->patternsUnlocked[1]);
    EXPECT_FALSE(MainValues::mv()->patternsOpen[1]);
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Load data main game");
    EXPECT_TRUE(AnyLineContains("Save data main game"));

    // Putting the starting tank on the board lives in memory until the next save.
    EXPECT_TRUE(SavedJson()["firstMergeStart"].get<bool>());
    // The file changes only now: the first save was written before the starting tank was placed,
    // so it still says that the merge start is to come.
    ASSERT_TRUE(LoadSave::SaveGame());
    EXPECT_FALSE(SavedJson()["firstMergeStart"].get<bool>());
}

TEST_F(ProfileLoad, LegacyFileGetsTheMergeBoardTankMenAndTanks) {
    // The flag decides whether the starting tank is placed on the repaired board: with true slot 1
    // gets tank 0, with false the board stays empty.
    for (const bool firstMergeStart : {true, false}) {
        SCOPED_TRACE(firstMergeStart);
        const std::string json = std::string(R"({"saveVer":7,"coins":777,"globalLevel":9,"level":9,"firstMergeStart":)") +
                                 (firstMergeStart ? "true" : "false") + "}";
        PutProfileJson(json);
        // The bytes are kept to prove at the end of the pass that loading wrote nothing.
        const std::string onDisk = FileText(SavePath());
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::Loaded);

        const MainValues& profile = *MainValues::mv();
        EXPECT_EQ(profile.coins, 777);
        // A repaired old profile gets 12 tanks at level 0, unlike a new game with its 20 tanks and
        // the first one at level 1.
        ASSERT_EQ(profile.savedTanks.size(), 12u);
        for (const HeroSavedTanks& tank : profile.savedTanks) EXPECT_EQ(tank.level, 0);
        EXPECT_EQ(profile.slotsState[1].tankID, firstMergeStart ? 0 : -1);
        EXPECT_EQ(profile.slotsState[1].globalTankId, firstMergeStart ? 0 : -1);
        for (int slot : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(profile.slotsState[slot].tankID, -1);
        ASSERT_TRUE(profile.tankMan[0].has_value());
        EXPECT_TRUE(profile.tankMan[0]->isOpen);
        EXPECT_EQ(profile.tankMan[0]->level, 1);
        EXPECT_TRUE(profile.tankMan[7].has_value());
        EXPECT_TRUE(profile.currentTank.has_value());
        // The field is missing in the file, so it is filled with the profile's global level, 9.
        EXPECT_EQ(profile.baseCampLevelStart, 9);
        EXPECT_TRUE(errors.empty());
        // Loading repairs in memory only.
        EXPECT_EQ(FileText(SavePath()), onDisk);
    }
}

TEST_F(ProfileLoad, ANullRecordListIsRepairedLikeAMissingOne) {
    // One list is null in each pass and the other two are missing, so both kinds of gap are
    // repaired in the same load.
    for (const char* key : {"slotsState", "savedTanks", "tankMan"}) {
        SCOPED_TRACE(key);
        errors.clear();
        PutProfileJson(std::string(R"({"coins":777,"firstMergeStart":false,")") + key + R"(":null})");
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::Loaded);

        const MainValues& profile = *MainValues::mv();
        EXPECT_EQ(profile.coins, 777) << "the profile is kept";
        for (const SlotsState& slot : profile.slotsState) EXPECT_EQ(slot.tankID, -1);
        ASSERT_EQ(profile.savedTanks.size(), 12u);
        for (const auto& tankMan : profile.tankMan) EXPECT_TRUE(tankMan.has_value());
        EXPECT_TRUE(profile.tankMan[0]->isOpen);
        EXPECT_TRUE(errors.empty());
        // Nothing was set aside: a null list counts as a gap to fill, not as a damaged file.
        EXPECT_TRUE(SetAsideNames().empty());
    }
}

TEST_F(ProfileLoad, TankMenAreReplacedOnlyWhenOneIsMissing) {
    // The values differ from the defaults on purpose: tank man 3 at level 4 and selected. If the
    // list is replaced, both are lost, and that is how the test tells the two outcomes apart.
    auto saved = ProfileFile::NewGame(12);
    saved->tankMan[3]->isOpen = true;
    saved->tankMan[3]->level = 4;
    saved->currentTankMan = 3;
    const engine::Json complete = ProfileJson(*saved);

    struct Case {
        const char* name;
        engine::Json tankMan;
        bool replaced;
    };
    // The two ways of being incomplete: a list of full length with a hole in it, and one that ends
    // too early.
    engine::Json withNull = complete["tankMan"];
    withNull[5] = nullptr;
    engine::Json shortList = engine::Json::array();
    for (int i = 0; i < 3; ++i) shortList.push_back(complete["tankMan"][i]);
    const std::vector<Case> cases = {
        {"all eight present", complete["tankMan"], false},
        {"one null entry", withNull, true},
        {"only three entries", shortList, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Json json = complete;
        json["tankMan"] = c.tankMan;
        PutProfileJson(json.dump());
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::Loaded);
        const MainValues& profile = *MainValues::mv();
        for (const auto& tankMan : profile.tankMan) EXPECT_TRUE(tankMan.has_value());
        // Replacing is all or nothing. One gap at entry 5 resets entry 3 to level 0 as well, and
        // the selection goes back to 0, the tank man that is open in the new list.
        EXPECT_EQ(profile.currentTankMan, c.replaced ? 0 : 3);
        EXPECT_EQ(profile.tankMan[3]->level, c.replaced ? 0 : 4);
        EXPECT_EQ(profile.tankMan[0]->level, 1);
        EXPECT_TRUE(profile.tankMan[0]->isOpen);
    }
}

TEST_F(ProfileLoad, BaseCampLevelStartIsFilledOnlyWhenUnset) {
    struct Case {
        int stored;
        int expected;
    };
    // -1 alone means unset and is filled with the global level 7. 0 and -2 are kept, so a check
    // for "below zero" or "not positive" would be wrong here.
    for (const Case c : {Case{-1, 7}, Case{5, 5}, Case{0, 0}, Case{-2, -2}}) {
        SCOPED_TRACE(c.stored);
        PutProfileJson(R"({"globalLevel":7,"baseCampLevelStart":)" + std::to_string(c.stored) + "}");
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::Loaded);
        EXPECT_EQ(MainValues::mv()->baseCampLevelStart, c.expected);
    }
}

TEST_F(ProfileLoad, UnreadableFileIsSetAsideAndReplacedByANewGame) {
    // A correctly written save, used below for the truncated case, so that the cut is the only
    // thing wrong with it.
    const std::string valid = LoadSave::EncryptDecrypt(ProfileFile::ProfileJsonText(*ProfileFile::NewGame(12)), key);
    std::string randomBytes;
    // A fixed formula instead of a random generator, so each run tests the same bytes; the first
    // two are 13 and 252.
    for (int i = 0; i < 700; ++i) randomBytes += static_cast<char>((i * 7919 + 13) % 256);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different stages. Plain JSON fails because a save is expected in its
    // encrypted form, and the last three decrypt to valid JSON that does not fit a profile. A null
    // slot inside the list is refused, although a null in place of the whole list is repaired.
    const std::vector<Case> cases = {
        {"random bytes", randomBytes},
        {"truncated file", valid.substr(0, valid.size() / 2)},
        {"plain JSON", R"({"coins":5})"},
        {"empty file", ""},
        {"field of the wrong type", LoadSave::EncryptDecrypt(R"({"coins":"lots"})", key)},
        {"not an object", LoadSave::EncryptDecrypt("[1,2,3]", key)},
        {"null slot", LoadSave::EncryptDecrypt(R"({"slotsState":[null]})", key)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // The names of set-aside copies carry the time to the second, so moving on by one second
        // gives each case its own.
        clock->Advance(1.0);
        PutFile(SavePath(), c.bytes);
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);

        EXPECT_EQ(CountLinesStartingWith(corruptedLine, errors), 1);
        // The copy has to hold the damaged bytes unchanged, including the case of an empty file.
        EXPECT_EQ(NewestSetAsideText(), c.bytes);
        ExpectNewGameInMemory(*MainValues::mv());
        EXPECT_TRUE(SavedJson()["firstMergeStart"].get<bool>());
    }
}

TEST_F(ProfileLoad, EverySetAsideCopyIsKeptUnderItsOwnNameUpToTheCap) {
    // A copy from older versions of the game, with no time in its name, is the oldest.
    PutFile(root / ProfileFile::setAsideFilePrefix, "legacy copy");
    std::filesystem::last_write_time(root / ProfileFile::setAsideFilePrefix, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    // It shares the prefix but not the form of a copy's name, so it must neither count toward the
    // cap nor be deleted.
    PutFile(root / "SavedData.sav.bad.notes.txt", "the player's own file");
    // Each damaged file a minute younger than the one before, as the player's saves were written.
    auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Each call writes one damaged save with a set age and loads it. The age grows by a minute per
    // call and is independent of the test clock, which later runs backwards.
    const auto failLoad = [&](const std::string& bytes) {
        PutFile(SavePath(), bytes);
        written += std::chrono::minutes(1);
        std::filesystem::last_write_time(SavePath(), written);
        LoadSave loader;
        ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    };
    failLoad("first damaged file");
    // The clock has not moved, so the plain name is taken already and the copy gets the ending -2.
    failLoad("second damaged file, in the same second");
    EXPECT_EQ(SetAsideNames(), (std::vector<std::string>{"SavedData.sav.bad", "SavedData.sav.bad-20240312-101500",
                                                         "SavedData.sav.bad-20240312-101500-2", "SavedData.sav.bad.notes.txt"}));
    EXPECT_EQ(FileText(root / "SavedData.sav.bad-20240312-101500"), "first damaged file");

    // Four more copies, a minute apart, make seven with the legacy one. The cap is five, so the
    // two oldest have to go.
    for (int i = 3; i <= 6; ++i) {
        clock->Advance(60.0);
        failLoad("damaged file " + std::to_string(i));
    }
    // Five copies: the legacy one and the first went, oldest first; the newest are all there.
    EXPECT_EQ(SetAsideNames(), (std::vector<std::string>{"SavedData.sav.bad-20240312-101500-2", "SavedData.sav.bad-20240312-101600",
                                                         "SavedData.sav.bad-20240312-101700", "SavedData.sav.bad-20240312-101800",
                                                         "SavedData.sav.bad-20240312-101900", "SavedData.sav.bad.notes.txt"}));

    // A clock set back never costs the copy just made.
    clock->Advance(-3600.0);
    // The clock now says 09:19:00, an hour before the newest copy, so by its name this one looks
    // like the oldest and would be the first to be deleted.
    failLoad("damaged after the clock went back");
    const std::vector<std::string> names = SetAsideNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "SavedData.sav.bad-20240312-091900");
    EXPECT_EQ(FileText(root / names.front()), "damaged after the clock went back");
    // The added 1 is the player's own notes file, which is listed but is not a copy.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(ProfileFile::setAsideCopiesKept) + 1);

    // Nor the one before it: the copies go by their own age, whatever their names say.
    clock->Advance(60.0);
    // By age the copy from 10:16 is the oldest now and goes, although 09:19 sorts before it.
    failLoad("damaged once more");
    EXPECT_EQ(SetAsideNames(), (std::vector<std::string>{"SavedData.sav.bad-20240312-091900", "SavedData.sav.bad-20240312-092000",
                                                         "SavedData.sav.bad-20240312-101700", "SavedData.sav.bad-20240312-101800",
                                                         "SavedData.sav.bad-20240312-101900", "SavedData.sav.bad.notes.txt"}));
}

TEST_F(ProfileLoad, UnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
    PutFile(SavePath(), "damaged");
    // A folder the game may read but not change: the move aside fails.
    namespace fs = std::filesystem;
    // Without the write permission on the folder a file in it can be neither renamed nor removed,
    // whatever the file's own permissions are.
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    LoadSave loader;
    {
        // Root ignores permission bits, so the rights are dropped for the length of this block;
        // otherwise the move would succeed when the tests run as root.
        const WithoutRootRights asUser;
        EXPECT_EQ(loader.Load(), LoadSave::LoadResult::UnsavedNewGame);
    }
    ExpectNewGameInMemory(*MainValues::mv());
    EXPECT_EQ(CountLinesStartingWith(corruptedLine, errors), 1);

    // The rights are back by now, so for a root user it is not the folder that stops these saves.
    // The failed load itself has to keep saving switched off.
    EXPECT_FALSE(LoadSave::SaveGame());
    EXPECT_FALSE(loader.CreateNewGameAndSave());
    EXPECT_EQ(FileText(SavePath()), "damaged");
}

TEST_F(ProfileLoad, FolderThatCannotBeWrittenEndsWithANewGameInMemory) {
    PutFile(root / "not-a-folder", "x");
    // The path leads through a regular file, so the folder cannot be created by any user, root
    // included.
    engine::DataFolder::SetRoot(root / "not-a-folder" / "data");
    LoadSave loader;
    EXPECT_EQ(loader.Load(), LoadSave::LoadResult::UnsavedNewGame);
    ExpectNewGameInMemory(*MainValues::mv());
    EXPECT_EQ(CountLinesStartingWith("Load data main game", lines), 1);
    EXPECT_FALSE(errors.empty());
}

TEST_F(ProfileLoad, MissingSaveKeyLeavesTheSaveFileUntouched) {
    auto saved = ProfileFile::NewGame(12);
    saved->coins = 5000;
    PutProfileJson(ProfileFile::ProfileJsonText(*saved));
    const std::string onDisk = FileText(SavePath());
    // Settings without the save key: the file on disk is fine, but it cannot be decrypted, which
    // must not be taken for damage.
    PutFile(root / "settings.json", R"({"otherSetting": 1})");
    EXPECT_FALSE(GameSettings::Load(root / "settings.json"));

    LoadSave loader;
    EXPECT_EQ(loader.Load(), LoadSave::LoadResult::UnsavedNewGame);
    ExpectNewGameInMemory(*MainValues::mv());
    EXPECT_FALSE(errors.empty());
    // Changed so that a save that went through by mistake would also change the file.
    MainValues::mv()->coins = 1;
    EXPECT_FALSE(LoadSave::SaveGame());
    EXPECT_EQ(FileText(SavePath()), onDisk);
    EXPECT_TRUE(SetAsideNames().empty());
}

TEST_F(ProfileLoad, CrashBeforeTheRenameLeavesTheOldProfileLoadable) {
    auto saved = ProfileFile::NewGame(12);
    saved->coins = 4321;
    PutProfileJson(ProfileFile::ProfileJsonText(*saved));
    // What a save killed between writing its temp file and renaming it leaves behind.
    const std::string newer = LoadSave::EncryptDecrypt(ProfileFile::ProfileJsonText(*ProfileFile::NewGame(12)), key);
    // One third of a save under a temporary name. It must be ignored, and the complete file next
    // to it loaded.
    PutFile(root / ".SavedData.sav.tmp-Ab12Cd", newer.substr(0, newer.size() / 3));

    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::Loaded);
    EXPECT_EQ(MainValues::mv()->coins, 4321);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProfileLoad, FailedSaveIsReportedAndKeepsTheProfile) {
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    std::filesystem::remove(SavePath());
    // The save file's place is taken by a folder with something in it, so writing the temporary
    // file works and the final rename fails.
    PutFile(SavePath() / "blocker", "the rename over a folder that is not empty fails");
    MainValues::mv()->coins = 999;
    errors.clear();

    EXPECT_FALSE(LoadSave::SaveGame());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(MainValues::mv()->coins, 999);
    // The failed save has to clean up after itself, or each failure would leave another temporary
    // file in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // With the obstacle gone the same session can save again: a failed save does not switch saving
    // off, as a failed read does.
    std::filesystem::remove_all(SavePath());
    ASSERT_TRUE(LoadSave::SaveGame());
    LoadSave again;
    ASSERT_EQ(again.Load(), LoadSave::LoadResult::Loaded);
    EXPECT_EQ(MainValues::mv()->coins, 999);
}

TEST_F(ProfileLoad, SavedProfileReadsBackWhole) {
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    MainValues& profile = *MainValues::mv();
    // Values are picked to catch losses: text beyond ASCII, a fraction a float holds exactly, and
    // the last slot and a late pattern entry, which a list cut short would drop.
    profile.coins = 123456;
    profile.oilBarrels = 77;
    profile.globalTimer = 3601.25f;
    profile.debugCurrentTime = "12.03.2024 10:00:00 — Ünïcødé 坦克 🚀";
    profile.tankMan[2]->name = "Ärger 🚀";
    profile.tankMan[2]->perks = {HeroTankRecords::Perks::Reload, HeroTankRecords::Perks::Bullet};
    profile.savedTanks[5] = HeroSavedTanks{5, 3, 2, 4, true};
    profile.currentTank = profile.savedTanks[5];
    profile.slotsState[8] = SlotsState{6, 11};
    profile.patternsOpen[29] = true;
    // Comparing the whole text afterwards covers every field that is written, not just the ones
    // changed above.
    const std::string written = ProfileFile::ProfileJsonText(profile);
    ASSERT_TRUE(LoadSave::SaveGame());

    LoadSave again;
    ASSERT_EQ(again.Load(), LoadSave::LoadResult::Loaded);
    EXPECT_EQ(ProfileFile::ProfileJsonText(*MainValues::mv()), written);
}

TEST_F(ProfileLoad, FloatThatWentNonFiniteStillSavesAReadableFile) {
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    // JSON has no number for NaN or infinity, so these fields cannot be stored as they are. The
    // file must still be readable, and the two fields come back as 0 and 0.15 while the coins keep
    // their value.
    MainValues::mv()->globalTimer = std::numeric_limits<float>::quiet_NaN();
    MainValues::mv()->soldierRpgPowerPercent = std::numeric_limits<float>::infinity();
    MainValues::mv()->coins = 42;
    ASSERT_TRUE(LoadSave::SaveGame());

    LoadSave again;
    ASSERT_EQ(again.Load(), LoadSave::LoadResult::Loaded);
    EXPECT_EQ(MainValues::mv()->coins, 42);
    EXPECT_EQ(MainValues::mv()->globalTimer, 0.0f);
    EXPECT_EQ(MainValues::mv()->soldierRpgPowerPercent, 0.15f);
}

TEST_F(ProfileLoad, SavingOutlivesTheStartUpLoader) {
    engine::GameObject* startup = engine::GameObject::Create("Loader");
    LoadSave* first = startup->AddComponent<LoadSave>();
    LoadSave* second = engine::GameObject::Create("Second loader")->AddComponent<LoadSave>();
    // The first loader stays the registered one; a second does not take its place.
    EXPECT_EQ(LoadSave::ls(), first);
    EXPECT_NE(LoadSave::ls(), second);
    ASSERT_EQ(LoadSave::ls()->Load(), LoadSave::LoadResult::NewGame);

    engine::Object::Destroy(startup);
    // The destruction takes effect with the step, and after it no loader is registered.
    world.Step(0.0f);
    EXPECT_EQ(LoadSave::ls(), nullptr);
    MainValues::mv()->coins = 31;
    // Saving is static and works on the current profile, so it goes on without any loader object.
    ASSERT_TRUE(LoadSave::SaveGame());
    EXPECT_EQ(SavedJson()["coins"].get<int>(), 31);
}

TEST_F(ProfileLoad, SaveThatCannotBeReadIsLeftAloneAndNotCalledCorrupt) {
    auto saved = ProfileFile::NewGame(12);
    saved->coins = 8765;
    const std::string intact = LoadSave::EncryptDecrypt(ProfileFile::ProfileJsonText(*saved), key);
    enum class Kind { NoPermission, Fifo, Folder };
    struct Case {
        const char* name;
        Kind kind;
        const char* reason;
    };
    const Case cases[] = {
        {"no read permission", Kind::NoPermission, "Permission denied"},
        {"a FIFO in its place", Kind::Fifo, "not a regular file"},
        {"a folder in its place", Kind::Folder, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes whatever the case before left there, a folder with content included.
        std::filesystem::remove_all(SavePath());
        errors.clear();
        lines.clear();
        if (c.kind == Kind::NoPermission) {
            PutFile(SavePath(), intact);
            MakeUnreadable(SavePath());
        } else if (c.kind == Kind::Fifo) {
            // Opening a FIFO for reading blocks until somebody writes to it, so the kind of file
            // has to be checked before it is opened, or the start would hang.
            PutFifo(SavePath());
        } else {
            std::filesystem::create_directories(SavePath() / "inside");
        }
        LoadSave loader;
        {
            // Needed for the permission case, since root could read the file anyway.
            const WithoutRootRights asUser;
            EXPECT_EQ(loader.Load(), LoadSave::LoadResult::UnsavedNewGame);
        }
        ExpectNewGameInMemory(*MainValues::mv());
        EXPECT_EQ(CountLinesStartingWith(corruptedLine, errors), 0);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(SavePath().string() + " cannot be read: " + c.reason), std::string::npos) << errors[0];

        // Nothing the session does replaces the file, and nothing was set aside.
        MainValues::mv()->coins = 1;
        // Called with the full rights again, so the refusal has to come from the load result and
        // not from the file's permissions.
        EXPECT_FALSE(LoadSave::SaveGame());
        EXPECT_FALSE(loader.CreateNewGameAndSave());
        EXPECT_EQ(Entries(root), std::vector<std::string>{ProfileFile::saveFileName});
        // True for the permission case alone. The right to read is given back first, as the
        // comparison needs it.
        if (std::filesystem::is_regular_file(SavePath())) {
            std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_read);
            EXPECT_EQ(FileText(SavePath()), intact);
        }
    }

    // Once it can be read again, the next start plays on from it.
    std::filesystem::remove_all(SavePath());
    // The same bytes without the obstacle. A new loader reads them normally, so the refusal to
    // save did not outlast the session that could not read the file.
    PutFile(SavePath(), intact);
    LoadSave later;
    ASSERT_EQ(later.Load(), LoadSave::LoadResult::Loaded);
    EXPECT_EQ(MainValues::mv()->coins, 8765);
}

TEST_F(ProfileLoad, RunawaySaveIsCorruptAndRefusedBeforeItIsRead) {
    // Sparse, so the 200 MB take no disk; read whole they would take seconds and gigabytes.
    PutFile(SavePath(), "");
    // 200 shifted by 20 bits is 209,715,200 bytes, far over the limit of 4 MB that the error line
    // names. The size alone decides, so the file counts as corrupt and a new game takes its place.
    std::filesystem::resize_file(SavePath(), 200u << 20);
    LoadSave loader;
    ASSERT_EQ(loader.Load(), LoadSave::LoadResult::NewGame);
    ASSERT_EQ(CountLinesStartingWith(corruptedLine, errors), 1);
    EXPECT_NE(errors[0].find("larger than 4 MB"), std::string::npos) << errors[0];
    ExpectNewGameInMemory(*MainValues::mv());
}
