/*
 * Checks the tank and weapon catalogues from three sides: the naming and lookup helpers on records
 * built by hand, the shipped content as a level finds it, and damaged copies of that content that
 * must be refused. HeroTest supplies the loaded `tanks` and `weapons`, the log, the world and a
 * working folder. The faulty-file test replaces that world for each case and loads from an edited
 * copy, so the shipped files stay as they are. The skin texture test stands alone and samples
 * generated patterns at chosen points.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>

#include "game/hero/HeroTestSupport.h"
#include "engine/base/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentValidator.h"
#include "engine/math/Color32.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "game/hero/catalogue/HeroCatalogueCheck.h"
#include "game/hero/catalogue/SkinTexture.h"

using herotest::HeroTest;
using herotest::Spawn;
using Kind = WeaponTemplates::TemplateName;

// A space goes before a capital that follows a small letter, and none is added where one already
// stands. In a run of capitals, preserveAcronyms splits off the last one only if a small letter
// follows it: "ABCDef" becomes "ABC Def", while "ABC" stays whole. Blank text gives an empty
// string.
TEST(WeaponNames, AddSpacesToSentence) {
    struct Case {
        const char* text;
        bool preserveAcronyms;
        const char* expected;
    };
    const Case cases[] = {
        {"LaserHomingRockets", false, "Laser Homing Rockets"}, {"ThreeShots_2", false, "Three Shots_2"},
        {"HeroHelicopterFast", false, "Hero Helicopter Fast"}, {"Standart_fast", false, "Standart_fast"},
        {"ABCDef", false, "ABCDef"},                            {"ABCDef", true, "ABC Def"},
        {"   ", false, ""},                                     {"", true, ""},
        {"Two Words", false, "Two Words"},                      {"ABC", true, "ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(WeaponTemplates::Weapon::AddSpacesToSentence(c.text, c.preserveAcronyms), c.expected) << c.text;
}

// With two Fire records the lookup returns the one with speed 1, the earlier in the list, and a
// kind without a record gives null. Both serialization hooks rewrite the name from the kind, so a
// name follows when templateName changes.
TEST(WeaponNames, GetWeaponeTemplateTakesTheFirstRecordOfAKind) {
    std::vector<WeaponTemplates::Weapon> records(3);
    records[0].templateName = Kind::Fire;
    records[0].speed = 1.0f;
    records[1].templateName = Kind::Rocket;
    records[2].templateName = Kind::Fire;
    records[2].speed = 2.0f;
    ASSERT_NE(WeaponTemplates::GetWeaponeTemplate(records, Kind::Fire), nullptr);
    EXPECT_EQ(WeaponTemplates::GetWeaponeTemplate(records, Kind::Fire)->speed, 1.0f);
    EXPECT_EQ(WeaponTemplates::GetWeaponeTemplate(records, Kind::Laser), nullptr);
    records[1].OnAfterDeserialize();
    EXPECT_EQ(records[1].name, "Rocket");
    records[0].templateName = Kind::LaserHomingRockets;
    records[0].OnBeforeSerialize();
    EXPECT_EQ(records[0].name, "Laser Homing Rockets");
}

// The catalogues of the first scene, as a level finds them.
TEST_F(HeroTest, TheShippedCataloguesHoldWhatTheProfileIndexes) {
    // Instance() must return the very objects the fixture loaded, not equal copies.
    ASSERT_EQ(HeroTankTemplate::Instance(), tanks);
    ASSERT_EQ(WeaponTemplates::Instance(), weapons);
    EXPECT_EQ(tanks->TankTemplateCount(), MainValues::newGameTankCount);
    EXPECT_EQ(tanks->tankMan.size(), static_cast<std::size_t>(MainValues::tankManCount));
    // Walks the kinds by number from 0 to TemplateNameCount - 1, so a kind added to the enum and
    // its count needs a record in the shipped catalogue.
    for (int kind = 0; kind < WeaponTemplates::TemplateNameCount; ++kind)
        EXPECT_NE(weapons->GetWeaponeTemplate(static_cast<Kind>(kind)), nullptr) << kind;
    // A tank's id is its position in the list, so moving a record means renumbering. The name is
    // built from the model's root name, the id and the tank name; for the first tank it ends in "-
    // id 0 - Scout".
    for (std::size_t i = 0; i < tanks->templates.size(); ++i) {
        EXPECT_EQ(tanks->templates[i].id, static_cast<int>(i));
        EXPECT_EQ(tanks->templates[i].name, tanks->templates[i].tankPrefab->root().name() + "- id " + std::to_string(i) + " - " +
                                                tanks->templates[i].tankName);
    }
    EXPECT_EQ(weapons->GetWeaponeTemplate(Kind::ThreeShots_2)->name, "Three Shots_2");
    EXPECT_EQ(tanks->tankMan[0].name, "Rookie");
    // Leaving off the first letter matches both "Error" and "error".
    EXPECT_EQ(log.Count("rror"), 0);
}

// No two catalogue tanks look alike: each has its own colour, and its own mix of hull size, turret
// shape and barrels.
TEST_F(HeroTest, EveryCatalogueTankLooksDifferent) {
    // Sets drop duplicates, so their sizes equal the number of tanks only if no two tanks share a
    // colour or a shape key.
    std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> colours;
    std::set<std::string> shapes;
    for (const HeroTankTemplate::Tanks& tank : tanks->templates) {
        // The cast gives null for a missing texture or one of another type, and pixels must be
        // present before one is read.
        const auto* own = dynamic_cast<const engine::Texture2D*>(tank.mainTexture.Get());
        ASSERT_NE(own, nullptr) << tank.tankName;
        ASSERT_TRUE(own->hasPixels());
        const engine::Color32 c(own->GetPixel(own->width() / 2 + 3, own->height() / 2 + 3));
        colours.insert({c.r, c.g, c.b});
        engine::GameObject& model = tank.tankPrefab->root();
        const engine::GameObject* hull = Hero::FindChild(&model, "Hull");
        const engine::GameObject* turret = Hero::FindChild(&model, "TurretBody");
        ASSERT_NE(hull, nullptr);
        ASSERT_NE(turret, nullptr);
        // Counts Barrel0, Barrel1 and so on up to the first missing number, so barrels must be
        // numbered without gaps to be counted.
        int barrels = 0;
        while (Hero::FindChild(&model, "Barrel" + std::to_string(barrels)) != nullptr) ++barrels;
        // Only the hull's x and z enter the key; two tanks that differ just in hull height count
        // as the same shape.
        const engine::Vector3 size = hull->transform()->localScale();
        shapes.insert(std::to_string(size.x) + "x" + std::to_string(size.z) + " " +
                      turret->GetComponent<engine::MeshFilter>()->sharedMesh.path() + " " + std::to_string(barrels));
    }
    EXPECT_EQ(colours.size(), tanks->templates.size());
    EXPECT_EQ(shapes.size(), tanks->templates.size());
}

// A second scene carrying its own copy of a catalogue keeps the first one.
TEST_F(HeroTest, ASecondCatalogueKeepsTheFirst) {
    Frame();
    EXPECT_EQ(tanks->gameObject()->scene().name(), "DontDestroyOnLoad");
    engine::GameObject* holder = engine::GameObject::Create("Second scene's catalogues");
    auto* secondTanks = Spawn<HeroTankTemplate>("HeroTankTemplate", [](HeroTankTemplate&) {}, holder->transform());
    auto* secondWeapons = Spawn<WeaponTemplates>("WeaponTemplates", [](WeaponTemplates&) {}, holder->transform());
    // Refs read as null once their object is destroyed, which the raw pointers to the copies could
    // not show after the next frame.
    const engine::Ref<engine::GameObject> tanksCopy(secondTanks->gameObject());
    const engine::Ref<engine::GameObject> weaponsCopy(secondWeapons->gameObject());
    // The first catalogues must stay in charge even before the copies are gone, not only after the
    // frame that removes them.
    EXPECT_EQ(HeroTankTemplate::Instance(), tanks);
    EXPECT_EQ(WeaponTemplates::Instance(), weapons);
    Frame();
    EXPECT_EQ(tanksCopy.Get(), nullptr);
    EXPECT_EQ(weaponsCopy.Get(), nullptr);
    EXPECT_EQ(HeroTankTemplate::Instance(), tanks);
    EXPECT_EQ(WeaponTemplates::Instance(), weapons);
    EXPECT_EQ(tanks->TankTemplateCount(), MainValues::newGameTankCount);
}

// A catalogue that lacks what a tank needs is refused when its file loads, naming the file and
// the record, so the content check fails on it instead of the level.
TEST_F(HeroTest, FaultyCatalogueFilesAreRefusedNamingTheRecord) {
    namespace fs = std::filesystem;
    using Edit = std::function<void(engine::Json& tanks, engine::Json& weapons)>;
    // `edit` changes the parsed JSON of both files in memory; `expected` is the full text of the
    // first error that results.
    struct Case {
        const char* what;
        Edit edit;
        const char* expected;
    };
    // Erases each record of the given kind, so no later duplicate can stand in for it.
    const auto dropKind = [](engine::Json& list, const char* kind) {
        list.erase(std::remove_if(list.begin(), list.end(), [kind](const engine::Json& w) { return w["templateName"] == kind; }),
                   list.end());
    };
    // The indices in the messages are positions in the shipped lists, so reordering a catalogue
    // means updating them here. Counts follow from the edits: posInContainer 8 counts from zero
    // and so needs 9 figures where the model has 8, and erasing entry 19 of 20 tanks leaves 19.
    const Case cases[] = {
        {"a tank's special weapon has no record",
         [&](engine::Json&, engine::Json& w) { dropKind(w["fields"]["templates"], "ChainLaser"); },
         "resources/Catalogues/HeroTanks.json: field 'templates[17].secondWeapone': the weapon catalogue has no record of "
         "weapon kind 'ChainLaser'"},
        {"a kind listed twice",
         [](engine::Json&, engine::Json& w) { w["fields"]["templates"][5]["templateName"] = "Fire"; },
         "resources/Catalogues/Weapons.json: field 'templates[5].templateName': a second record of weapon kind 'Fire' (the game "
         "uses templates[2])"},
        {"a tank without its own texture",
         [](engine::Json& t, engine::Json&) { t["fields"]["templates"][4].erase("mainTexture"); },
         "resources/Catalogues/HeroTanks.json: field 'templates[4].mainTexture': tank 'Mantis' has no own texture"},
        {"a tank man short",
         [](engine::Json& t, engine::Json&) { t["fields"]["tankMan"].erase(7); },
         "resources/Catalogues/HeroTanks.json: field 'tankMan': the profile keeps 8 tank men; the list has 7"},
        {"a crew position beyond the figures",
         [](engine::Json& t, engine::Json&) { t["fields"]["tankMan"][3]["posInContainer"] = 8; },
         "resources/Catalogues/HeroTanks.json: field 'templates[0].tankPrefab': the model of tank 'Scout' has 8 crew figures in "
         "'Hero_container'; the tank men need 9"},
        {"a decal without a texture",
         [](engine::Json& t, engine::Json&) { t["fields"]["decalsTexture"][2]["texture"] = nullptr; },
         "resources/Catalogues/HeroTanks.json: field 'decalsTexture[2].texture': skin 2 has no texture"},
        {"a projectile without its HeroBullet",
         [](engine::Json&, engine::Json& w) { w["fields"]["templates"][0]["bulletPrefab"]["prefab"] = "Hero/Weapons/Pellet"; },
         "resources/Catalogues/Weapons.json: field 'templates[0].bulletPrefab': the projectile of weapon 'Standart' holds no "
         "HeroBullet two levels below its root"},
        {"a trail shot without a beam",
         [](engine::Json&, engine::Json& w) { w["fields"]["templates"][22]["bulletPrefab"]["prefab"] = "Hero/Weapons/Shell"; },
         "resources/Catalogues/Weapons.json: field 'templates[22].bulletPrefab': the projectile of weapon 'Standart_fast' has no "
         "beam (a Custom_Laser with a LineRenderer) above its HeroBullet"},
        {"a tank missing", [](engine::Json& t, engine::Json&) { t["fields"]["templates"].erase(19); },
         "resources/Catalogues/HeroTanks.json: field 'templates': the profile keeps 20 tanks; the list has 19"},
    };
    const fs::path shipped = fs::path(TANK_SOURCE_DIR) / "content";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path content = root / "content";
        // Clears the previous case's copy, so that each case holds its own edit and no other.
        fs::remove_all(content);
        fs::create_directories(content);
        fs::copy(shipped / "resources", content / "resources", fs::copy_options::recursive);
        const auto readJson = [](const fs::path& file) {
            std::ifstream in(file);
            // Reads the file character by character with its whitespace intact; the stream closes
            // when the lambda returns, before the file is written again.
            return engine::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        };
        const fs::path tanksFile = content / "resources/Catalogues/HeroTanks.json";
        const fs::path weaponsFile = content / "resources/Catalogues/Weapons.json";
        engine::Json tanksJson = readJson(tanksFile);
        engine::Json weaponsJson = readJson(weaponsFile);
        c.edit(tanksJson, weaponsJson);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the validator opens it.
        std::ofstream(tanksFile) << tanksJson.dump();
        std::ofstream(weaponsFile) << weaponsJson.dump();

        world.reset(); // one world at a time: each case reads the files afresh
        // Assigning without the reset would construct the new world while the old one was still
        // alive.
        world = std::make_unique<engine::World>();
        engine::ContentFolder::SetRoot(content);
        engine::ContentResources::Install();
        std::vector<std::string> errors;
        // Weapons are checked first, so a fault in that file is reported ahead of any it causes
        // among the tanks. Without ChainLaser the weapon file still passes by itself, and the
        // error comes from the tank that uses it.
        for (const char* file : {"resources/Catalogues/Weapons.json", "resources/Catalogues/HeroTanks.json"}) {
            const auto read = engine::ContentValidator::CheckFile(file);
            ASSERT_TRUE(read.has_value());
            if (!read->ok) errors.push_back(read->error.ToString());
        }
        // front() on an empty vector is undefined, so a case that produced no error has to stop
        // here.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front(), c.expected);
    }
}

// Sample takes coordinates from 0 to 1 across the texture, with larger second values nearer the
// top. The accent fills the star's middle, the marks colour its points, and the base shows around
// it.
TEST(SkinTextures, PatternsAndDecalsAreDrawnInTheirColours) {
    SkinTexture::Settings star;
    star.pattern = SkinTexture::Pattern::Star;
    star.base = engine::Color::clear;
    star.marks = engine::Color::red;
    star.accent = engine::Color::white;
    EXPECT_EQ(SkinTexture::Sample(star, 0.5f, 0.5f), engine::Color::white) << "the star's inner part";
    EXPECT_EQ(SkinTexture::Sample(star, 0.5f, 0.9f), engine::Color::red) << "its upper point";
    EXPECT_EQ(SkinTexture::Sample(star, 0.02f, 0.02f).a, 0.0f) << "clear around it";

    SkinTexture::Settings checks;
    checks.pattern = SkinTexture::Pattern::Checks;
    checks.scale = 2.0f;
    const auto texture = SkinTexture::Make("Checks", checks);
    ASSERT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->width(), 64);
    // Two squares across 64 pixels are 32 wide each: x = 10 and x = 40 fall in neighbouring
    // squares, while (10, 10) and (40, 40) lie on a diagonal and match. No colours are set here,
    // so the defaults must differ.
    EXPECT_NE(texture->GetPixel(10, 10), texture->GetPixel(40, 10));
    EXPECT_EQ(texture->GetPixel(10, 10), texture->GetPixel(40, 40));
}
