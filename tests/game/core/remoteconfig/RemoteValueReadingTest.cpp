/*
 * Puts raw texts into a hand-driven remote config service and checks what ABConfig's typed readers
 * make of them, how many errors they log and whether a failed read is cached. The fixture first
 * brings loading to its DefaultsSet result with a failed fetch, so each test changes values after
 * that decision and reads them straight away. A scope guard swaps the process locales to show that
 * number parsing does not depend on them. The last test follows a value one step further, into the
 * scene component that removes objects for an on/off key.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "engine/core/GameObject.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/remoteconfig/ABChanger.h"
#include "game/core/remoteconfig/ABConfig.h"

using servicestest::ServicesTest;

namespace {

// A reader after the loading decision, on values the test puts into the service.
class RemoteValueReading : public ServicesTest {
protected:
    // The service is installed before ABConfig is created, then the defaults complete and the
    // fetch fails. With the clock at 2.0, two frames run before the result is looked at.
    void SetUp() override {
        ServicesTest::SetUp();
        remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
        config = engine::GameObject::Create("Remote")->AddComponent<ABConfig>();
        remote->CompleteSetDefaults();
        remote->CompleteFetch(RemoteFetchStatus::Failure);
        clock->Set(2.0);
        Frame();
        Frame();
        // A fatal failure in SetUp keeps the test body from running, so no test reads values while
        // loading is still undecided.
        ASSERT_EQ(config->LoadingResult(), ABConfig::LoadingResultType::DefaultsSet);
    }

    // Borrowed: ownership went to Install with the unique_ptr, and this pointer serves to drive
    // the service by hand.
    ManualRemoteConfigService* remote = nullptr;
    ABConfig* config = nullptr;
};

// Switches the C and C++ locales to one that writes 2,5, as a German phone does, for one scope.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() : previousCpp(std::locale()) {
        // A null name only queries the current locale. The answer is copied into a string because
        // a later setlocale call may overwrite the buffer it points to.
        previousC = std::setlocale(LC_ALL, nullptr);
        // setlocale returns null and changes nothing for a name that is not installed, so the loop
        // stops at the first one this machine has.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                cLocaleSwitched = true;
                break;
            }
        }
        // The new locale takes ownership of the facet and deletes it with its last user, so the
        // plain new needs no matching delete.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, previousC.c_str());
        std::locale::global(previousCpp);
    }
    bool cLocaleSwitched = false;

private:
    // Inherits the facet id of numpunct and so takes its place in the combined locale; the rest
    // stays as in the classic locale.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::string previousC;
    std::locale previousCpp;
};

} // namespace

TEST_F(RemoteValueReading, PointDecimalsParseUnderACommaLocale) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // restore the locales before the read.
    const CommaDecimalLocale comma;
    if (comma.cLocaleSwitched) EXPECT_EQ(*std::localeconv()->decimal_point, ',');
    else std::cout << "note: no comma-decimal C locale installed; only the C++ locale is switched\n";
    remote->SetActiveValue("tank_reload", " 2.5 ");
    EXPECT_EQ(config->GetFloat(ABConfigKeys::tank_reload), 2.5f);
}

TEST_F(RemoteValueReading, FloatTextsThatAreNotFiniteNumbersFallBackEveryRead) {
    struct Case {
        ABConfigKeys key;
        const char* text;
    };
    // Each text fails for its own reason: 1e39 is above the largest float, about 3.4e38, "2,5"
    // must not be cut down to 2, and "12 5" has a blank inside, unlike the blanks around " 2.5 ",
    // which are accepted.
    const Case cases[] = {{ABConfigKeys::tank_health, "abc"},
                          {ABConfigKeys::tank_damage, "2,5"},
                          {ABConfigKeys::tank_reload, "NaN"},
                          {ABConfigKeys::helicopter_health, "inf"},
                          {ABConfigKeys::helicopter_damage, "1e39"},
                          {ABConfigKeys::ads_timer, ""},
                          {ABConfigKeys::ads_timer_first, "12 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        remote->SetActiveValue(std::string(ToString(c.key)), c.text);
        // std::get throws when the default holds another type, so this table can list float keys
        // only.
        const float fallback = std::get<float>(ABConfigDefaults::Default(c.key));
        // The log runs on through all cases, so each one compares with the count taken before its
        // own two reads.
        const int before = log.Count("AB GetFloat error:");
        EXPECT_EQ(config->GetFloat(c.key), fallback);
        EXPECT_EQ(config->GetFloat(c.key), fallback);
        EXPECT_EQ(log.Count("AB GetFloat error:"), before + 2) << "logged on every read: nothing was cached";
    }
    remote->SetActiveValue("tank_health", "1750.5");
    EXPECT_EQ(config->GetFloat(ABConfigKeys::tank_health), 1750.5f) << "a repaired value is read at the next call";
}

TEST_F(RemoteValueReading, IntegersBooleansAndStrings) {
    remote->SetActiveValue("first_interstitial_lvl", "4294967301"); // 2^32 + 5: the low 32 bits are 5
    remote->SetActiveValue("weapon_charge_count", "three");
    remote->SetActiveValue("interstitial_lose_off", " True ");
    remote->SetActiveValue("levels_12_63_fix", "maybe");
    remote->SetActiveValue("testValue", " 7.25 ");
    EXPECT_EQ(config->GetInt(ABConfigKeys::first_interstitial_lvl), 5);
    // This 3 is the key's default, not the word "three" understood: the one GetInt error belongs
    // to it, while the wrapped 4294967301 is read without an error.
    EXPECT_EQ(config->GetInt(ABConfigKeys::weapon_charge_count), 3);
    EXPECT_EQ(log.Count("AB GetInt error:"), 1);
    EXPECT_TRUE(config->GetBool(ABConfigKeys::interstitial_lose_off));
    // "maybe" is neither true nor false, so it logs the one GetBool error; " True " passes in
    // spite of its blanks and capital.
    EXPECT_FALSE(config->GetBool(ABConfigKeys::levels_12_63_fix));
    EXPECT_EQ(log.Count("AB GetBool error:"), 1);
    EXPECT_EQ(config->GetString(ABConfigKeys::testValue), " 7.25 ") << "the text form unchanged";
}

TEST_F(RemoteValueReading, AKeyReadWithAnotherTypesReaderGetsItsDefault) {
    remote->SetActiveValue("tank_health", "2000");
    // "2000" would parse as an integer, but the key's type decides first: the answer is the
    // default 1500, and the text is left for GetFloat below.
    EXPECT_EQ(config->GetInt(ABConfigKeys::tank_health), 1500);
    EXPECT_EQ(log.Count("AB GetInt error:tank_health is a float key"), 1);
    EXPECT_EQ(config->GetFloat(ABConfigKeys::tank_health), 2000.0f) << "the wrong reader cached nothing";
}

// The scene changer removes its objects only for an on/off key that is on; a key of another
// type is no switch at all, whatever its number.
TEST_F(RemoteValueReading, TheSceneChangerRemovesItsObjectsOnlyForASwitchThatIsOn) {
    struct Case {
        ABConfigKeys key;
        const char* value;
        bool removed;
        int errors;
    };
    const Case cases[] = {
        {ABConfigKeys::interstitial_lose_off, "true", true, 0},
        {ABConfigKeys::levels_12_63_fix, "false", false, 0},
        {ABConfigKeys::tank_health, "2000", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.key)));
        remote->SetActiveValue(std::string(ToString(c.key)), c.value);
        // The handle turns null once its object is destroyed, so it can still be asked after the
        // frame, when a raw pointer might dangle.
        const engine::Ref<engine::GameObject> listed(engine::GameObject::Create("Listed"));
        // Built detached so that the key and the object list are set before the component enters
        // the scene and acts on them.
        std::unique_ptr<engine::GameObject> detached = engine::GameObject::CreateDetached("Changer");
        auto* changer = detached->AddComponent<ABChanger>();
        changer->abEvent = c.key;
        changer->objects = {listed};
        const int errorsBefore = log.Count("is not an on/off key; its objects stay");
        engine::GameObject::AttachToScene(std::move(detached));
        Frame();
        EXPECT_EQ(listed.IsNull(), c.removed);
        EXPECT_EQ(log.Count("is not an on/off key; its objects stay") - errorsBefore, c.errors);
    }
}
