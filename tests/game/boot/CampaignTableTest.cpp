/*
 * Checks the shipped campaign table and the fault finder that guards it. The fixture first
 * requires the shipped file to have no faults, then parses it into a Json value that both tests
 * start from. One test reads that value for bosses and for the spacing of vehicle levels. The
 * other copies it once for each case, breaks a single thing in the copy and looks for the expected
 * words among the faults reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "game/boot/CampaignTable.h"
#include "game/core/ServicesTestSupport.h"

using engine::Json;

namespace {

class CampaignTableTest : public servicestest::ContentServicesTest {
protected:
    void SetUp() override {
        ContentServicesTest::SetUp();
        // The file is checked before it is read, so the parse below works on a table known to be
        // sound. The fault is streamed only when the assert fails, so front() is not called on an
        // empty list. A fatal failure here also keeps the test body from running.
        const std::vector<std::string> faults = CampaignTable::FileFaults(kCampaignTable);
        ASSERT_TRUE(faults.empty()) << faults.front();
        std::string error;
        shipped = engine::ParseJsonText(*engine::ContentFolder::ReadText(kCampaignTable, &error)).json;
    }

    // Levels count from 1 and the array from 0, so level 17 is entry 16, the index the fault texts
    // show. The result refers into the table passed in, so writing through it changes that table.
    Json& Level(Json& table, int level) { return table["levels"][level - 1]; }

    Json shipped;
};

// Matches a part of a fault, so a case may give only the telling words, and other faults reported
// beside it do no harm.
bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults) {
        if (fault.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

} // namespace

// The shipped table holds the 77 levels with a boss on every boss level, and the vehicle levels
// after the first of their kind come back every few levels.
TEST_F(CampaignTableTest, TheShippedTableHoldsTheWholeCampaignWithItsBossesAndVehicleLevels) {
    ASSERT_EQ(shipped["levels"].size(), 77u);
    for (int level : {9, 17, 27, 37, 47, 57, 67, 77}) {
        bool boss = false;
        // An enemy without the key counts as no boss; one flagged enemy is enough for the level.
        for (const Json& enemy : Level(shipped, level)["enemies"]) boss = boss || enemy.value("boss", false);
        EXPECT_TRUE(boss) << "level " << level;
    }
    for (const char* mode : {"Helicopter", "Plane", "FPVDrone"}) {
        // 0 means no level of this mode has been met yet, so the first one has no gap to check.
        // After that a gap of 12 passes and 13 fails: 20 then 32 is fine, 20 then 33 is not. A
        // mode that never appears leaves 0 here and fails the check after the loop.
        int last = 0;
        for (const Json& entry : shipped["levels"]) {
            if (entry["mode"] != mode) continue;
            const int level = entry["level"].get<int>();
            if (last != 0) EXPECT_LE(level - last, 12) << mode << " levels " << last << " and " << level;
            last = level;
        }
        EXPECT_GT(last, 60) << mode << " levels stop early";
    }
}

// Each broken entry is named with its index and level, and says what is wrong with it.
TEST_F(CampaignTableTest, ABrokenEntryIsNamedWithWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        std::string expected;
    };
    // The cases lean on the shipped content: level 6 must keep 'Turret West' as its fourth enemy,
    // for example, so reordering enemies in the table means updating the indexes and names here.
    // The value 1e39 fits a double but exceeds the largest float, about 3.4e38, so it parses as a
    // number and still has to be refused. The name with a NUL gives its length, 8, because a
    // string built from the bare literal would end at "Enemy".
    const std::vector<Case> cases = {
        {"a route the level lacks", [this](Json& t) { Level(t, 1)["enemies"][1]["idleRoute"] = "Nowhere"; },
         "levels[0] (level 1): enemy 'Enemy 2' follows route \"Nowhere\", which the level does not have"},
        {"a boss level without its boss",
         [this](Json& t) {
             // The flag is taken from every enemy, since a single boss left over would satisfy the
             // level; erasing a key that is absent does nothing.
             for (Json& enemy : Level(t, 17)["enemies"]) enemy.erase("boss");
         },
         "levels[16] (level 17): is a boss level without a boss tank, mech or robot"},
        {"a soldier made boss", [this](Json& t) { Level(t, 2)["enemies"][3]["boss"] = true; },
         "levels[1] (level 2): enemy 'Rifleman 1': a Rifleman can't be a boss"},
        {"the level type flag wrong", [this](Json& t) { Level(t, 10)["boss"] = true; },
         "levels[9] (level 10): boss must be false: the level is a normal level"},
        {"an unknown kind", [this](Json& t) { Level(t, 3)["enemies"][0]["kind"] = "Tnak"; },
         "levels[2] (level 3): enemy 'Enemy 1': kind 'Tnak' is not one of"},
        {"an unknown mode", [this](Json& t) { Level(t, 4)["mode"] = "Boat"; }, "levels[3] (level 4): mode 'Boat' is not one of"},
        {"a misspelt key", [this](Json& t) { Level(t, 1)["enemies"][0]["idleRout"] = "Patrol Points"; },
         "levels[0] (level 1): enemy 'Enemy 1': unknown key 'idleRout'"},
        {"a negative alarm delay", [this](Json& t) { Level(t, 6)["enemies"][3]["alarmDelay"] = -1.0; },
         "levels[5] (level 6): enemy 'Turret West': alarmDelay must be 0 or more seconds"},
        {"an alarm delay on a tank", [this](Json& t) { Level(t, 6)["enemies"][0]["alarmDelay"] = 1.0; },
         "levels[5] (level 6): enemy 'Enemy 1': a Tank has no alarm delay"},
        {"two enemies of one name", [this](Json& t) { Level(t, 1)["enemies"][2]["name"] = "Enemy 1"; },
         "levels[0] (level 1): enemy 'Enemy 1' is named twice"},
        {"a route nobody follows", [this](Json& t) { Level(t, 1)["enemies"][2].erase("attackRoute"); },
         "levels[0] (level 1): route 'Attack Points' is followed by no enemy"},
        {"an enemy without a place", [this](Json& t) { Level(t, 11)["enemies"][0]["at"] = Json::array({1.0}); },
         "levels[10] (level 11): enemy 'Enemy 1' has no place [x, z]"},
        {"a plane level without waves", [this](Json& t) { Level(t, 12).erase("waves"); },
         "levels[11] (level 12): a plane level's waves need a count and an onStage of 1 or more"},
        {"an enemy beyond the field", [this](Json& t) { Level(t, 1)["enemies"][0]["at"] = Json::array({1e308, -1e308}); },
         "levels[0] (level 1): enemy 'Enemy 1' stands at [1e+308,-1e+308], outside the field"},
        {"a route point beyond the field", [this](Json& t) { Level(t, 1)["routes"][0]["points"][0]["at"] = Json::array({0.0, 5000.0}); },
         "outside the field"},
        {"a yaw no float holds", [this](Json& t) { Level(t, 1)["enemies"][0]["yaw"] = 1e39; },
         "levels[0] (level 1): enemy 'Enemy 1': yaw 1e+39 is not an angle from -360 to 360"},
        {"a tuning no float holds", [this](Json& t) { Level(t, 2)["enemies"][3]["tuning"] = Json{{"walkRadius", 1e39}}; },
         "levels[1] (level 2): enemies[3].tuning.walkRadius is 1e+39, beyond what a float holds"},
        {"an attack that is no behaviour", [this](Json& t) { Level(t, 1)["enemies"][0]["attack"] = "Charge"; },
         "levels[0] (level 1): enemy 'Enemy 1': attack \"Charge\" is no behaviour of a Tank (Advance)"},
        {"an idle behaviour of another kind", [this](Json& t) { Level(t, 1)["enemies"][0]["idle"] = "Stroll"; },
         "levels[0] (level 1): enemy 'Enemy 1': idle \"Stroll\" is no behaviour of a Tank (it takes none)"},
        {"a NUL in a name", [this](Json& t) { Level(t, 1)["enemies"][0]["name"] = std::string("Enemy\0 1", 8); },
         "levels[0] (level 1): enemies[0].name holds a NUL character"},
        {"a level out of order", [this](Json& t) { Level(t, 5)["level"] = 6; }, "levels[4]: holds level 6, not 5"},
        {"a level lost", [](Json& t) { t["levels"].erase(t["levels"].size() - 1); }, "the table holds 76 levels, not 77"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one break from showing up in the next and leaves the
        // shipped table as it was.
        Json table = shipped;
        c.breakIt(table);
        const std::vector<std::string> faults = CampaignTable::Faults(table);
        // An expectation rather than an assert, so one failing case doesn't hide the rest; the
        // message lists every fault that was found instead.
        EXPECT_TRUE(Mentions(faults, c.expected)) << c.what << ": got\n" << Joined(faults);
    }
}
