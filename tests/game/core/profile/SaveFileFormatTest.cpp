/*
 * Pins down the text form of a saved profile and the scrambling laid over it. A default MainValues
 * goes through ProfileFile::ProfileJsonText, and the result is checked for key order, record
 * shapes and number spelling. The scrambling tests work out their expected strings independently:
 * they XOR code points or surrogate halves by hand and encode them with the local helpers. No test
 * here touches the disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/profile/Utf16UnitXor.h"

namespace {

// Encodes one code point as UTF-8 by range, putting the lead byte first and then six bits per
// following byte. U+00EC takes the two-byte branch: 0xEC >> 6 is 3, giving C3, and 0xEC & 0x3F is
// 0x2C, giving AC. The caller must pass a valid code point, not a lone surrogate half.
std::string Utf8(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// Expects high in D800–DBFF and low in DC00–DFFF, since the subtractions are unsigned. D83D and
// DE80 give 0x10000 + 0xF400 + 0x280 = 0x1F680.
char32_t FromSurrogates(char32_t high, char32_t low) { return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00); }

} // namespace

TEST(SaveFileFormat, KeysComeOutInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "saveVer", "isAudioIsOn", "IsVibroOn", "globalLevel", "level", "level_count", "level_loop",
        "rewardsWathToContinue", "coins", "coinsCheck", "enemyShootTimeout", "fillBoxOpenOnLevels", "bonusLevels",
        "tankManLevels", "healthPerkBonus", "damagePerkBonus", "reloadPerkBonus", "startBullets", "levelsInWorldCount",
        "worldId", "worldLevelStart", "levelInWorld", "noAdsDev", "noAds", "firstInter", "autoWinDev",
        "autoWinGatesDev", "worldMapSkip", "maxAttacks", "debugTime", "debugCurrentTime", "slowMoBulletNumber",
        "soldierRiflePowerPercent", "soldierRpgPowerPercent", "globalTimer", "tankToShowOnWin", "tankManToShowOnWin",
        "savedTanks", "currentTank", "patternsOpen", "patternsUnlocked", "decalsOpen", "decalsUnlocked",
        "firstMergeStart", "firstMergeClick", "showMergeTutorial", "mergeTutorSteps", "slotsState", "buyMergeLevel",
        "globalTankMergeID", "tankMergeID", "maxMergeID", "mergeLoops", "tankMan", "currentTankMan", "oilBarrels",
        "baseCampLevels", "baseCampLevelStart", "rewardBarrels", "mergeOpenLevels", "maxStorage", "loseFirstLevel",
        "roadLevel", "fightCountBasecamp"};
    // The expected list is not alphabetical, so this check relies on engine::Json keeping keys in
    // the order they were parsed. A missing, extra or renamed key fails it as well as a moved one.
    const engine::Json json = engine::Json::parse(ProfileFile::ProfileJsonText(MainValues{}));
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);

    const engine::Json tankMan = json["tankMan"][0];
    std::vector<std::string> tankManKeys;
    for (const auto& item : tankMan.items()) tankManKeys.push_back(item.key());
    EXPECT_EQ(tankManKeys, (std::vector<std::string>{"name", "shopImage", "posInContainer", "perks", "isOpen", "needWatchAdd", "level"}));
}

TEST(SaveFileFormat, RecordDefaultsAreWrittenAsTheFileExpectsThem) {
    const std::string text = ProfileFile::ProfileJsonText(MainValues{});
    const engine::Json json = engine::Json::parse(text);
    // Searched in the raw text because parsing would hide how the number was spelled. The trailing
    // comma matters: a float widened to 0.05000000074505806 would not match.
    EXPECT_NE(text.find(R"("soldierRiflePowerPercent":0.05,)"), std::string::npos);
    EXPECT_TRUE(json["currentTank"].is_null());
    EXPECT_EQ(json["savedTanks"].size(), 12u);
    // Whole-object equality, so a field added to the record fails here too.
    EXPECT_EQ(json["savedTanks"][0], engine::Json::parse(R"({"id":0,"patternTextureId":0,"decalTextureId":0,"level":0,"needWatchAdd":false})"));
    EXPECT_EQ(json["slotsState"].size(), 9u);
    // Both ids default to -1, which keeps them apart from the id 0 carried by the first saved
    // tank.
    EXPECT_EQ(json["slotsState"][4], engine::Json::parse(R"({"globalTankId":-1,"tankID":-1})"));
    EXPECT_EQ(json["patternsOpen"].size(), 30u);
    // Missing tank men are written as new records, never as null.
    ASSERT_EQ(json["tankMan"].size(), 8u);
    for (const auto& tankMan : json["tankMan"])
        EXPECT_EQ(tankMan, engine::Json::parse(R"({"name":"","shopImage":"","posInContainer":0,"perks":[],"isOpen":false,"needWatchAdd":false,"level":0})"));
    EXPECT_EQ(json["rewardBarrels"], engine::Json::parse("[7,10,15,17,15,18,15,16,14,15,17,14,18,15,16,12,15,17,14,18,15]"));
    EXPECT_EQ(json["baseCampLevelStart"], -1);
}

TEST(SaveFileFormat, ScramblingTwiceGivesTheTextBack) {
    const std::vector<std::string> texts = {
        "",
        R"({"coins":210,"debugCurrentTime":"12/03/2024 10:00"})",
        "Ünïcødé — 坦克 战争",
        "rocket 🚀 and 𝄞 beside BMP text",
        std::string("control \x01\x1f and NUL \0 inside", 27),
    };
    // A one-byte key changes only the low byte of a UTF-16 unit. A surrogate half therefore stays
    // the same kind of half, and the scrambled text is still valid UTF-16 that converts to UTF-8
    // and back without loss.
    for (const std::uint8_t key : {std::uint8_t{0x5A}, std::uint8_t{0xAD}, std::uint8_t{0xFF}}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            EXPECT_EQ(LoadSave::EncryptDecrypt(LoadSave::EncryptDecrypt(text, key), key), text);
        }
    }
}

TEST(SaveFileFormat, EachUtf16UnitIsCombinedWithTheKey) {
    // With its top bit set, this key moves ASCII out of the one-byte range: 0x41 ^ 0xAD is 0xEC,
    // two bytes in UTF-8. A byte-by-byte XOR would give different output.
    constexpr std::uint8_t key = 0xAD;
    EXPECT_EQ(LoadSave::EncryptDecrypt("A", key), Utf8(U'A' ^ key));
    EXPECT_EQ(LoadSave::EncryptDecrypt("é", key), Utf8(U'é' ^ key));
    EXPECT_EQ(LoadSave::EncryptDecrypt("坦", key), Utf8(U'坦' ^ key));
    // U+1F680 is the pair D83D DE80 in UTF-16; each half is combined on its own.
    EXPECT_EQ(LoadSave::EncryptDecrypt("🚀", key), Utf8(FromSurrogates(0xD83D ^ key, 0xDE80 ^ key)));
    // A bad byte reads as U+FFFD, as a UTF-8 text reader reads it.
    EXPECT_EQ(LoadSave::EncryptDecrypt("\xFF", key), Utf8(0xFFFD ^ key));
}

// With a two-byte key, "x" stands at unit 2 and meets key byte 1, becoming "y". Counting code
// points would put it at position 1 and give "z".
TEST(SaveFileFormat, KeyPositionsCountUtf16Units) {
    // The surrogate pair takes two key positions, so "x" meets the first key byte again.
    EXPECT_EQ(Utf16UnitXor::Apply("🚀x", "\x01\x02"), Utf8(FromSurrogates(0xD83D ^ 1, 0xDE80 ^ 2)) + Utf8(U'x' ^ 1));
}

TEST(SaveFileFormat, ScrambledFileIsNotReadableAsJson) {
    const std::string json = ProfileFile::ProfileJsonText(MainValues{});
    // The opening brace already breaks the syntax: 0x7B ^ 0x5A is 0x21, an exclamation mark, which
    // cannot start a JSON value.
    EXPECT_FALSE(engine::ParseJsonText(LoadSave::EncryptDecrypt(json, 0x5A)).ok);
}
