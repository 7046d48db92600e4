/*
 * Feeds JSON text and C++ records through the engine's reader and writer and compares both
 * directions. The sample structs declare their fields through ENGINE_FIELDS, and that list is what
 * ToJson, WriteJsonText and ReadJsonText walk, so the tests need no per-type conversion code
 * except for PathRef, which supplies its own pair of functions. Reads fill an existing object in
 * place, so what the object held before the call matters to the expected values. Failures come
 * back as a JsonReadResult whose error text starts with the path of the offending value.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"

namespace {

using engine::Json;

// Both defaults are -1 rather than 0, so a field left untouched by a read can be told from one
// that was given 0.
struct Slot {
    int globalTankId = -1;
    int tankID = -1;
    // The macro takes the type name first and then the fields. The order given here becomes the
    // key order in the written text, and a field missing from the list is invisible to reading and
    // writing.
    ENGINE_FIELDS(Slot, globalTankId, tankID)
};

struct Crew {
    std::string name;
    bool isOpen = false;
    int level = 0;
    ENGINE_FIELDS(Crew, name, isOpen, level)
};

// The underlying type sets the accepted number range: 300 is refused for a Kind because it does
// not fit in 8 bits, with the same error as for a plain std::uint8_t.
enum class Kind : std::uint8_t { Bullet = 0, Health = 1, Damage = 2, Reload = 3 };

// Field names chosen so that sorted order and declaration order differ.
struct Profile {
    // The defaults are mostly values other than zero, since a read that wrongly reset a missing
    // key would otherwise go unnoticed. Tests refer to 10, 210, 0.05 and {4, 9, 11} literally, so
    // changing one here means changing them there.
    int saveVer = 10;
    bool isAudioIsOn = true;
    int coins = 210;
    float soldierRiflePowerPercent = 0.05f;
    std::string debugCurrentTime;
    std::vector<int> bonusLevels{4, 9, 11};
    std::array<bool, 4> decalsOpen{};
    std::vector<Slot> slotsState;
    std::optional<Slot> currentSlot;
    // Optional elements let a JSON null hold its place in the list. In slotsState, whose elements
    // are plain, a null is an error instead.
    std::vector<std::optional<Crew>> tankMan;
    std::map<std::string, Crew> crewByName;
    Kind perk = Kind::Bullet;
    std::uint8_t small = 0;
    double globalTimer = 0.0;
    ENGINE_FIELDS(Profile, saveVer, isAudioIsOn, coins, soldierRiflePowerPercent, debugCurrentTime, bonusLevels,
                  decalsOpen, slotsState, currentSlot, tankMan, crewByName, perk, small, globalTimer)
};

// Returns the keys in the order the object iterates them. Comparing the result with a vector
// therefore checks order as well as presence, and a Json type that sorted its keys would fail.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Profile profile;
    // The text covers three situations at once: a known key, a key that Profile does not have, and
    // a nested element with just one of its two fields. The nested tankID becomes 3 while
    // globalTankId stays at the -1 of a fresh Slot.
    const auto result = engine::ReadJsonText(R"({"coins": 500, "retiredField": [1, 2], "slotsState": [{"tankID": 3}]})", profile);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(profile.coins, 500);
    EXPECT_EQ(profile.saveVer, 10);
    EXPECT_TRUE(profile.isAudioIsOn);
    EXPECT_FLOAT_EQ(profile.soldierRiflePowerPercent, 0.05f);
    EXPECT_EQ(profile.bonusLevels, (std::vector<int>{4, 9, 11}));
    ASSERT_EQ(profile.slotsState.size(), 1u);
    EXPECT_EQ(profile.slotsState[0].tankID, 3);
    EXPECT_EQ(profile.slotsState[0].globalTankId, -1) << "elements start from their own defaults";
}

TEST(JsonRecord, KeysAreWrittenInDeclarationOrder) {
    Profile profile;
    // The optional, the list and the map start out empty, so each gets an entry here to let nested
    // records appear in the output.
    profile.currentSlot = Slot{};
    profile.tankMan.push_back(Crew{"Ivan", true, 2});
    profile.crewByName["b"] = Crew{};

    const Json json = engine::ToJson(profile);

    EXPECT_EQ(Keys(json), (std::vector<std::string>{"saveVer", "isAudioIsOn", "coins", "soldierRiflePowerPercent",
                                                    "debugCurrentTime", "bonusLevels", "decalsOpen", "slotsState",
                                                    "currentSlot", "tankMan", "crewByName", "perk", "small",
                                                    "globalTimer"}));
    // Nested records must follow their own declaration order too. For Crew the order name, isOpen,
    // level is checked on the dumped text, which also pins the compact form without spaces.
    EXPECT_EQ(Keys(json["currentSlot"]), (std::vector<std::string>{"globalTankId", "tankID"}));
    EXPECT_EQ(engine::DumpJsonText(json["tankMan"]), R"([{"name":"Ivan","isOpen":true,"level":2}])");
}

TEST(JsonRecord, WrittenTextReadsBackToTheSameRecord) {
    Profile original;
    // The values differ from the defaults so that a field dropped on the way shows up: a negative
    // number, a Slot of zeros beside one of -1, an empty optional at the end of a list, and a
    // double with more digits than a float can hold.
    original.coins = -7;
    original.debugCurrentTime = "12.03.2024 10:00";
    original.decalsOpen = {true, false, true, false};
    original.slotsState = {Slot{0, 0}, Slot{}};
    original.tankMan = {Crew{"A", true, 1}, std::nullopt};
    original.crewByName = {{"x", Crew{"X", false, 3}}};
    original.perk = Kind::Reload;
    original.globalTimer = 1234.5678901234;

    Profile copy;
    // Without this, copy would start with the same {4, 9, 11} as original, and the test would pass
    // even if bonusLevels were never written or read.
    copy.bonusLevels.clear();
    // Reads text written with an indent of 2, while the comparison below uses the default layout,
    // so the added whitespace must not affect the result.
    const auto result = engine::ReadJsonText(engine::WriteJsonText(original, 2), copy);

    ASSERT_TRUE(result.ok) << result.error;
    // Comparing the written text covers the listed fields in one step and needs no operator== on
    // the records.
    EXPECT_EQ(engine::WriteJsonText(copy), engine::WriteJsonText(original));
}

// One faulty text and the complete error expected for it. Both pointers refer to string literals,
// so the cases can be copied freely.
struct BadFieldCase {
    const char* text;
    const char* error;
};

class JsonRecordBadField : public testing::TestWithParam<BadFieldCase> {};

// Each case starts from a fresh Profile and compares the whole message, not a part of it, so
// rewording an error in the reader means updating the table below.
TEST_P(JsonRecordBadField, ReportsThePathWithoutThrowing) {
    Profile profile;
    engine::JsonReadResult result;
    EXPECT_NO_THROW(result = engine::ReadJsonText(GetParam().text, profile));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, GetParam().error);
}

// The paths show how a position is spelled: list elements use a zero-based index, so the fourth
// slot is slotsState[3], and map keys are quoted in brackets, which keeps the dot in "a.b" apart
// from the dot between fields. A fault in the outermost value has no path at all. The range cases
// lie outside their types: 256 and -1 for 8 unsigned bits, 3e10 for int, 1e39 for float. Booleans
// and numbers do not stand in for each other in either direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordBadField,
    testing::Values(BadFieldCase{R"({"slotsState": [{}, {}, {}, {"tankID": "3"}]})", "slotsState[3].tankID: expected number"},
                    BadFieldCase{R"({"coins": null})", "coins: expected number"},
                    BadFieldCase{R"({"coins": true})", "coins: expected number"},
                    BadFieldCase{R"({"isAudioIsOn": 1})", "isAudioIsOn: expected boolean"},
                    BadFieldCase{R"({"debugCurrentTime": 5})", "debugCurrentTime: expected string"},
                    BadFieldCase{R"({"bonusLevels": {"0": 1}})", "bonusLevels: expected array"},
                    BadFieldCase{R"({"decalsOpen": [true, null]})", "decalsOpen[1]: expected boolean"},
                    BadFieldCase{R"({"currentSlot": 4})", "currentSlot: expected object"},
                    BadFieldCase{R"({"crewByName": {"a.b": {"level": "x"}}})", R"(crewByName["a.b"].level: expected number)"},
                    BadFieldCase{R"({"small": 256})", "small: number out of range"},
                    BadFieldCase{R"({"small": -1})", "small: number out of range"},
                    BadFieldCase{R"({"coins": 3e10})", "coins: number out of range"},
                    BadFieldCase{R"({"perk": 300})", "perk: number out of range"},
                    BadFieldCase{R"({"soldierRiflePowerPercent": 1e39})", "soldierRiflePowerPercent: number out of range"},
                    BadFieldCase{R"([1, 2])", "expected object"}));

// A failed read is not rolled back: saveVer keeps the new 12, coins keeps its old 210 and
// globalTimer is never reached. Callers that need all or nothing have to read into a temporary.
// The keys in this text follow declaration order, so the test does not settle which of the two
// orders the reader follows.
TEST(JsonRecord, ReadingStopsAtTheFaultAndKeepsWhatCameBefore) {
    Profile profile;
    const auto result = engine::ReadJsonText(R"({"saveVer": 12, "coins": "lots", "globalTimer": 9.5})", profile);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(profile.saveVer, 12);
    EXPECT_EQ(profile.coins, 210);
    EXPECT_EQ(profile.globalTimer, 0.0) << "fields after the fault are not read";
}

TEST(JsonRecord, BrokenTextIsAnErrorNotAThrow) {
    // The third text has a valid coins entry before its stray comma. That coins still holds 210
    // afterwards shows that the whole text is parsed before any field is assigned.
    for (const char* text : {"", "{", R"({"coins": 5,})", "\xff\xfe", "nul"}) {
        Profile profile;
        engine::JsonReadResult result;
        EXPECT_NO_THROW(result = engine::ReadJsonText(text, profile)) << text;
        EXPECT_FALSE(result.ok) << text;
        // rfind with position 0 can match just at the start, so this is a prefix test. The rest of
        // the message is left open because it depends on the parser.
        EXPECT_EQ(result.error.rfind("invalid JSON: ", 0), 0u) << result.error;
        EXPECT_EQ(profile.coins, 210);
    }
}

TEST(JsonRecord, NullElementsNeedOptionalElements) {
    Profile profile;
    // The middle null must keep its index: the list has three entries, and {"level": 2} stays at
    // index 2 instead of moving up to 1.
    const auto holes = engine::ReadJsonText(R"({"tankMan": [{"isOpen": true}, null, {"level": 2}], "currentSlot": null})", profile);
    ASSERT_TRUE(holes.ok) << holes.error;
    ASSERT_EQ(profile.tankMan.size(), 3u);
    EXPECT_TRUE(profile.tankMan[0].has_value() && profile.tankMan[0]->isOpen);
    EXPECT_FALSE(profile.tankMan[1].has_value()) << "a null entry stays detectable";
    EXPECT_EQ(profile.tankMan[2]->level, 2);
    EXPECT_FALSE(profile.currentSlot.has_value());
    // An empty optional is written as null, so the gap survives the next write and read as well.
    EXPECT_EQ(engine::DumpJsonText(engine::ToJson(profile)["tankMan"][1]), "null");

    const auto notOptional = engine::ReadJsonText(R"({"slotsState": [{}, null]})", profile);
    EXPECT_FALSE(notOptional.ok);
    EXPECT_EQ(notOptional.error, "slotsState[1]: expected object");
}

TEST(JsonRecord, EnumsAreWrittenAndReadAsIntegers) {
    Profile profile;
    profile.perk = Kind::Damage;
    // The value is compared with the number 2, not with a name, so renumbering Kind would change
    // the meaning of files already written.
    EXPECT_EQ(engine::ToJson(profile)["perk"], Json(2));

    ASSERT_TRUE(engine::ReadJsonText(R"({"perk": 3})", profile).ok);
    EXPECT_EQ(profile.perk, Kind::Reload);
}

// A length mismatch is not an error for std::array. A shorter list overwrites the leading elements
// and leaves the others, so [true] over {false, false, false, true} gives {true, false, false,
// true}. From a longer list the first four values are taken and the last two dropped.
TEST(JsonRecord, FixedArraysTakeWhatTheFileHas) {
    Profile profile;
    profile.decalsOpen = {false, false, false, true};

    ASSERT_TRUE(engine::ReadJsonText(R"({"decalsOpen": [true]})", profile).ok);
    EXPECT_EQ(profile.decalsOpen, (std::array<bool, 4>{true, false, false, true}));

    ASSERT_TRUE(engine::ReadJsonText(R"({"decalsOpen": [false, true, true, false, true, true]})", profile).ok);
    EXPECT_EQ(profile.decalsOpen, (std::array<bool, 4>{false, true, true, false}));
}

// The lone byte FF is not valid UTF-8. It is written as the three bytes EF BF BD, the encoding of
// U+FFFD, so the text stays valid JSON but the original byte cannot be recovered by reading it
// back.
TEST(JsonRecord, InvalidUtf8IsReplacedOnWrite) {
    Crew crew;
    crew.name = "tank\xff";
    std::string text;
    EXPECT_NO_THROW(text = engine::WriteJsonText(crew));
    EXPECT_EQ(text, "{\"name\":\"tank\xEF\xBF\xBD\",\"isOpen\":false,\"level\":0}");
}

} // namespace

// A type with its own JSON form, the way object references are written as paths.
namespace hooktest {

// Has no ENGINE_FIELDS list. The two functions below define its JSON form, a single string with
// the prefix "ref:" instead of an object.
struct PathRef {
    std::string path;
};

// Stands in the same namespace as PathRef so that argument-dependent lookup can find it. The same
// goes for FromJsonValue.
engine::Json ToJsonValue(const PathRef& ref) { return "ref:" + ref.path; }

// Returns true after storing the path. On failure it may either give its own message through
// reader.Fail or just return false, in which case the read reports "invalid value". The reader
// adds the path in front in both cases. ref is left unchanged on failure.
bool FromJsonValue(const engine::Json& in, PathRef& ref, engine::JsonReader& reader) {
    if (!in.is_string()) return reader.Fail("expected reference text");
    // get_ref throws when the value is not a string, so the is_string check has to come first.
    const std::string& text = in.get_ref<const std::string&>();
    if (text.rfind("ref:", 0) != 0) return false;
    // Skips the four characters of "ref:", so "ref:B/C" gives "B/C".
    ref.path = text.substr(4);
    return true;
}

// Uses the hooks both for a direct field and for the elements of a list.
struct Holder {
    PathRef target;
    std::vector<PathRef> targets;
    ENGINE_FIELDS(Holder, target, targets)
};

TEST(JsonRecordHooks, TypesWriteAndReadThemselves) {
    Holder holder;
    holder.target.path = "Level/Turret";
    holder.targets = {{"A"}, {"B/C"}};

    const std::string text = engine::WriteJsonText(holder);
    EXPECT_EQ(text, R"({"target":"ref:Level/Turret","targets":["ref:A","ref:B/C"]})");

    Holder copy;
    ASSERT_TRUE(engine::ReadJsonText(text, copy).ok);
    EXPECT_EQ(copy.targets[1].path, "B/C");

    // The index in the path comes from the reader, as the hook knows nothing about where its value
    // sits.
    EXPECT_EQ(engine::ReadJsonText(R"({"targets": ["ref:A", 3]})", copy).error, "targets[1]: expected reference text");
    EXPECT_EQ(engine::ReadJsonText(R"({"target": "A"})", copy).error, "target: invalid value")
        << "a hook that refuses silently still fails the read";
}

// Save records grow long: the profile has more than sixty fields.
struct Wide {
    // Each default equals the number in the field's name, which lets the test below check name,
    // value and position with one counter.
    int a00 = 0, a01 = 1, a02 = 2, a03 = 3, a04 = 4, a05 = 5, a06 = 6, a07 = 7, a08 = 8, a09 = 9;
    int a10 = 10, a11 = 11, a12 = 12, a13 = 13, a14 = 14, a15 = 15, a16 = 16, a17 = 17, a18 = 18, a19 = 19;
    int a20 = 20, a21 = 21, a22 = 22, a23 = 23, a24 = 24, a25 = 25, a26 = 26, a27 = 27, a28 = 28, a29 = 29;
    int a30 = 30, a31 = 31, a32 = 32, a33 = 33, a34 = 34, a35 = 35, a36 = 36, a37 = 37, a38 = 38, a39 = 39;
    int a40 = 40, a41 = 41, a42 = 42, a43 = 43, a44 = 44, a45 = 45, a46 = 46, a47 = 47, a48 = 48, a49 = 49;
    int a50 = 50, a51 = 51, a52 = 52, a53 = 53, a54 = 54, a55 = 55, a56 = 56, a57 = 57, a58 = 58, a59 = 59;
    int a60 = 60, a61 = 61, a62 = 62, a63 = 63, a64 = 64, a65 = 65, a66 = 66, a67 = 67, a68 = 68, a69 = 69;
    ENGINE_FIELDS(Wide, a00, a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11, a12, a13, a14, a15, a16, a17,
                  a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36,
                  a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55,
                  a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69)
};

// The smallest case for the macro: an empty field list still has to compile and be written as an
// empty object.
struct NoFields {
    ENGINE_FIELDS(NoFields)
};

TEST(JsonRecordFields, SeventyFieldsAreVisitedInOrder) {
    EXPECT_EQ(engine::WriteJsonText(NoFields{}), "{}");
    const Json json = engine::ToJson(Wide{});
    ASSERT_EQ(json.size(), 70u);
    int expected = 0;
    for (const auto& item : json.items()) {
        EXPECT_EQ(item.value(), Json(expected));
        // Pads to two digits by hand: 7 gives "a07" and 12 gives "a12".
        EXPECT_EQ(item.key(), (expected < 10 ? "a0" : "a") + std::to_string(expected));
        ++expected;
    }
}

} // namespace hooktest

namespace mathtest {

// The defaults of position and tint are exact in binary, so their written text has no rounding
// digits. The members without an initializer show the math types' own defaults, including w = 1
// for the rotation.
struct Placement {
    engine::Vector3 position{1.0f, 2.0f, 3.0f};
    engine::Quaternion rotation;
    engine::Color tint{0.5f, 0.25f, 1.0f, 1.0f};
    engine::Vector2 offset;
    ENGINE_FIELDS(Placement, position, rotation, tint, offset)
};

TEST(JsonRecordMath, MathValuesAreObjectsByComponent) {
    EXPECT_EQ(engine::WriteJsonText(Placement{}),
              R"({"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("tint":{"r":0.5,"g":0.25,"b":1.0,"a":1.0},"offset":{"x":0.0,"y":0.0}})");

    Placement placement;
    // Partial objects merge into the existing value at component level too. The alpha is given as
    // the integer 0, which a float field accepts.
    ASSERT_TRUE(engine::ReadJsonText(R"({"position": {"y": -4.5}, "tint": {"a": 0}})", placement).ok);
    EXPECT_EQ(placement.position.x, 1.0f) << "a missing component keeps its value";
    EXPECT_EQ(placement.position.y, -4.5f);
    EXPECT_EQ(placement.tint.a, 0.0f);

    EXPECT_EQ(engine::ReadJsonText(R"({"rotation": {"w": "1"}})", placement).error, "rotation.w: expected number");
    // A vector has just the object form: the list [0, 1] is refused, not taken as x and y.
    EXPECT_EQ(engine::ReadJsonText(R"({"offset": [0, 1]})", placement).error, "offset: expected object");
}

} // namespace mathtest
