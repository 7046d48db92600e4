/*
 * Loads good and bad settings files and checks which XOR key is current afterwards and what was
 * logged. The current settings are shared, so a failed load is seen to drop the key that SetUp had
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ProfileTestFolder.h"
#include "game/core/services/GameSettings.h"

using GameSettingsFile = ProfileTestFolder;

TEST_F(GameSettingsFile, ShippedSettingsHoldTheSaveKey) {
    // SetUp loaded content/settings/GameSettings.json.
    EXPECT_TRUE(GameSettings::Current().SaveXorKey().has_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSettingsFile, BadSettingsLeaveTheKeyUnsetAndNeverLogIt) {
    struct Case {
        const char* name;
        const char* text;
        const char* secret; // must not appear in any log line
    };
    // A null secret skips the search of the log: a lone 0 could stand in a line for other reasons,
    // and the last file holds no key at all.
    const std::vector<Case> cases = {
        {"key out of range", R"({"saveXorKey": 4242})", "4242"},
        {"key of zero", R"({"saveXorKey": 0})", nullptr},
        {"key of the wrong kind", R"({"saveXorKey": "k3y-s3cret"})", "k3y-s3cret"},
        {"broken JSON", R"({"saveXorKey": 77x})", "77x"},
        {"no key", R"({})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so both log checks below look at the lines of this load alone.
        lines.clear();
        PutFile(root / "settings.json", c.text);
        EXPECT_FALSE(GameSettings::Load(root / "settings.json"));
        // The first case shows that the key from SetUp does not survive a failed load; the later
        // ones show that none appears.
        EXPECT_FALSE(GameSettings::Current().SaveXorKey().has_value());
        EXPECT_FALSE(lines.empty());
        if (c.secret != nullptr) {
            EXPECT_FALSE(AnyLineContains(c.secret));
        }
    }
}

TEST_F(GameSettingsFile, MissingFileUnsetsEverySetting) {
    EXPECT_FALSE(GameSettings::Load(root / "no-such-file.json"));
    EXPECT_FALSE(GameSettings::Current().SaveXorKey().has_value());
    EXPECT_FALSE(errors.empty());
}

TEST_F(GameSettingsFile, EntriesThisBuildDoesNotKnowAreIgnored) {
    PutFile(root / "settings.json", R"({"saveXorKey": 33, "unknownSetting": [1]})");
    EXPECT_TRUE(GameSettings::Load(root / "settings.json"));
    // Comparing an empty optional with 33 gives false, so this checks presence and value together.
    EXPECT_EQ(GameSettings::Current().SaveXorKey(), 33);
}
