/*
 * Boots the local services with the start-up components, steps the world and checks what the run
 * shows, logs and writes to disk. Remote values go in through a JSON file that is put in place
 * before Boot, and analytics events come out through a file of JSON lines that is read back. Until
 * the loading decision the in-code defaults show, so tests of fetched values first run two seconds
 * or more. The failure cases put something unusable where a file belongs and expect a logged error
 * while the run carries on.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>

#include "engine/base/Json.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/level/GameManager.h"
#include "game/core/remoteconfig/ABChanger.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/remoteconfig/TestRemConf.h"
#include "game/core/services/GameSettings.h"

using servicestest::ServicesTest;

namespace {

// A run on this machine's stand-ins, as the app boots them: services installed, the JSON
// service activated, then the start-up scene's singletons, stepped at 60 frames a second.
class LocalServicesRun : public ServicesTest {
protected:
    // The settings are loaded on top of the base world and before Boot, whose activation has to
    // succeed; the analytics test also takes the account key from them.
    void SetUpWorld() override {
        ServicesTest::SetUpWorld();
        ASSERT_TRUE(GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
    }

    // Services are installed and activated before the components that use them exist. An ASSERT in
    // here returns from Boot alone, not from the calling test.
    void Boot(const LocalServicesSettings& settings = {}) {
        GameServices::InstallLocal(settings);
        ASSERT_TRUE(AppMetricaActivator::Activate());
        // The level_start events checked further down report level 3 under this profile.
        UseProfile(3, 3);
        auto* core = engine::GameObject::Create("Startup");
        core->AddComponent<ABConfig>();
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<AppmetricaManager>();
        core->AddComponent<GameManager>();
        test = core->AddComponent<TestRemConf>();
        shown = engine::GameObject::Create("TestText")->AddComponent<engine::Text>();
        // Wired before the first step, so the component has its text when it first runs.
        test->testText = shown;
    }

    void RunSeconds(float seconds) { world->RunSeconds(seconds); }

    // Every line of the analytics file, parsed.
    [[nodiscard]] std::vector<engine::Json> AnalyticsLines() const {
        std::vector<engine::Json> lines;
        std::istringstream text(FileText(root / "analytics.jsonl"));
        for (std::string line; std::getline(text, line);) {
            // The function returns a value, which rules out ASSERT, so a broken line is reported
            // with its text and the reading goes on. A line break at the end of the file adds no
            // empty entry.
            const engine::JsonParseResult parsed = engine::ParseJsonText(line);
            EXPECT_TRUE(parsed.ok) << line;
            lines.push_back(parsed.json);
        }
        return lines;
    }

    // Keeps the order of the file, so comparing the result with a list also checks the order in
    // which events were written.
    [[nodiscard]] static std::vector<std::string> Names(const std::vector<engine::Json>& lines, const std::string& service) {
        std::vector<std::string> names;
        for (const engine::Json& line : lines) {
            if (line["service"] == service) names.push_back(line["name"].get<std::string>());
        }
        return names;
    }

    static void PutFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the caller goes on.
        std::ofstream(path, std::ios::binary) << text;
    }

    TestRemConf* test = nullptr;
    engine::Text* shown = nullptr;
};

} // namespace

TEST_F(LocalServicesRun, ARemoteValuesFileChangesWhatTheRunReads) {
    // Covers three forms of value: a bare number that is shown as the text 250, a number inside a
    // string with blanks around it, and a JSON true for a switch.
    PutFile(root / "RemoteConfig.json", R"({"testValue": 250, "tank_reload": " 2.5 ", "interstitial_lose_off": true})");
    Boot();
    // One frame is too short for the decision, so the first print still finds the default.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(shown->text, "100") << "before the decision: the in-code default";
    EXPECT_EQ(log.Count("Remote Test text from start 100 False"), 1);
    RunSeconds(2.0f);
    ABConfig* config = ABConfig::Instance();
    ASSERT_EQ(config->LoadingResult(), ABConfig::LoadingResultType::FetchedAndActivated);
    EXPECT_EQ(shown->text, "250");
    EXPECT_EQ(log.Count("Remote FetchedAndActivated callback info"), 1);
    // The scene's button shows it again through the named operation.
    engine::Button* again = engine::GameObject::Create("PrintAgain")->AddComponent<engine::Button>();
    // The operation is given as text, so the name has to match the one that the component answers
    // to.
    again->persistentCalls = {engine::PersistentCall{test->gameObject(), "PrintTestValue"}};
    again->Press();
    EXPECT_EQ(log.Count("Remote Test text from repeat 250"), 1);
    EXPECT_EQ(config->GetFloat(ABConfigKeys::tank_reload), 2.5f);
    EXPECT_TRUE(config->GetBool(ABConfigKeys::interstitial_lose_off));
    EXPECT_EQ(config->GetFloat(ABConfigKeys::tank_health), 1500.0f) << "keys the file lacks keep their defaults";

    // A scene loaded after the decision: its changer removes what the switch turns off.
    const engine::Ref<engine::GameObject> doomed(engine::GameObject::Create("ShownWhileLoseAdsOn"));
    // The key and the list are set while the object is detached, so they are in place when it
    // joins the scene.
    std::unique_ptr<engine::GameObject> detached = engine::GameObject::CreateDetached("Changer");
    auto* changer = detached->AddComponent<ABChanger>();
    changer->abEvent = ABConfigKeys::interstitial_lose_off;
    changer->objects = {doomed};
    engine::GameObject::AttachToScene(std::move(detached));
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(doomed);
}

// An absent file is an empty answer, not an error: the text shown is the same 100 as after a
// failed fetch, but the result is FetchedAndActivated and not DefaultsSet.
TEST_F(LocalServicesRun, WithoutAValuesFileTheFetchSucceedsWithNoValues) {
    Boot();
    RunSeconds(2.5f);
    // As a real service answers an app it holds no values for: a clean first start logs no error.
    EXPECT_EQ(ABConfig::Instance()->LoadingResult(), ABConfig::LoadingResultType::FetchedAndActivated);
    EXPECT_EQ(log.Count("FetchComplete was unsuccessful"), 0);
    EXPECT_EQ(shown->text, "100");
}

TEST_F(LocalServicesRun, AValuesFileThatCannotBeReadIsAFailedFetch) {
    const std::filesystem::path values = root / "RemoteConfig.json";
    // Lambdas without captures convert to the plain function pointer, so each case can carry its
    // own way of placing the obstacle, next to a piece of the error it must log.
    const struct {
        const char* name;
        void (*put)(const std::filesystem::path&);
        const char* error;
    } cases[] = {
        {"a FIFO in its place", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"a folder in its place", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); }, "not a regular file"},
        {"larger than any values file", [](const std::filesystem::path& p) {
             PutFile(p, "");
             // 2u << 20 is 2,097,152 bytes. resize_file lengthens the empty file to that size
             // without the test having to write the content.
             std::filesystem::resize_file(p, 2u << 20);
         }, "larger than"},
        {"not JSON", [](const std::filesystem::path& p) { PutFile(p, "{\"testValue\": "); }, "is not a JSON object"},
        {"not an object", [](const std::filesystem::path& p) { PutFile(p, "[250]"); }, "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        // Cleared after the world is replaced, so lines logged during the change do not enter the
        // exact counts below.
        log.lines.clear();
        // remove_all takes a FIFO, a folder or a file alike and accepts that nothing is there yet
        // in the first case.
        std::filesystem::remove_all(values);
        c.put(values);
        Boot();
        RunSeconds(2.5f);
        EXPECT_EQ(ABConfig::Instance()->LoadingResult(), ABConfig::LoadingResultType::DefaultsSet);
        EXPECT_EQ(log.Count("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1);
        EXPECT_EQ(log.Count("LocalRemoteConfigService: RemoteConfig.json"), 1);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_EQ(shown->text, "100");
    }
}

// Both files exist with different values, so 75.5 can only have come from the path in the
// settings. The run of 2.0 s leaves room for the fetch delay of 1.5 s.
TEST_F(LocalServicesRun, AValuesPathSettingIsReadInsteadOfTheDataFolder) {
    const std::filesystem::path elsewhere = root / "dev" / "values.json";
    PutFile(elsewhere, R"({"testValue": "75.5"})");
    PutFile(root / "RemoteConfig.json", R"({"testValue": 1})");
    LocalServicesSettings settings;
    settings.remoteConfig.valuesPath = elsewhere.string();
    settings.remoteConfig.fetchDelaySeconds = 1.5f;
    Boot(settings);
    RunSeconds(2.0f);
    EXPECT_EQ(shown->text, "75.5");
}

TEST_F(LocalServicesRun, TheRunWritesItsEventsToTheAnalyticsFile) {
    Boot();
    RunSeconds(0.5f);
    GameManager::Instance()->SendLevelStartEvent();
    const std::vector<engine::Json> beforeConsent = AnalyticsLines();
    EXPECT_EQ(Names(beforeConsent, "app_events"), (std::vector<std::string>{"activate_app", "technical", "level_start"}));
    EXPECT_TRUE(Names(beforeConsent, "json_analytics").empty()) << "JSON events wait for consent";
    EXPECT_TRUE(Names(beforeConsent, "event_analytics").empty());

    // No event is sent again after this point: the level_start from before consent was held back
    // and is now written once for each of the two services.
    AppmetricaManager::instance()->EnableAnalytics();
    AnalyticsSend::SetFirebaseReady(true);
    RunSeconds(0.1f);
    const std::vector<engine::Json> lines = AnalyticsLines();
    EXPECT_EQ(Names(lines, "event_analytics"), (std::vector<std::string>{"technical", "level_start"}));
    ASSERT_EQ(Names(lines, "json_analytics"), (std::vector<std::string>{"level_start"}));
    for (const engine::Json& line : lines) {
        std::vector<std::string> keys;
        for (auto it = line.begin(); it != line.end(); ++it) keys.push_back(it.key());
        // The order counts too, so Json must keep members as they were written; sorted by key they
        // would come as name, parameters, service, time.
        EXPECT_EQ(keys, (std::vector<std::string>{"service", "name", "parameters", "time"}));
        if (line["service"] == "json_analytics") {
            // For this service the parameters are one string of JSON text, while the
            // event_analytics lines below hold an object whose members can be read directly.
            EXPECT_EQ(line["parameters"], R"({"level_number":3,"time":0,"tank_id":1})");
        }
        if (line["service"] == "event_analytics" && line["name"] == "level_start") {
            EXPECT_EQ(line["parameters"]["level_name"], "level_3");
            EXPECT_EQ(line["parameters"]["payer"], "False");
        }
    }
    const std::string text = FileText(root / "analytics.jsonl");
    EXPECT_EQ(text.find(*GameSettings::Current().jsonAnalyticsApiKey), std::string::npos) << "the account key is never written";
}

TEST_F(LocalServicesRun, AFifoInPlaceOfTheAnalyticsFileIsRefusedNotWaitedOn) {
    // Opening a FIFO for writing normally waits for a reader, so a log that did not check the kind
    // of file would stop the game at its first event.
    ASSERT_EQ(::mkfifo((root / "analytics.jsonl").c_str(), 0644), 0);
    Boot();
    RunSeconds(0.5f);
    const std::string refusal = "JsonLinesEventLog: could not append to " + (root / "analytics.jsonl").string() + " (not a regular file)";
    GameManager::Instance()->SendLevelStartEvent();
    // Counted after the first event, so the second one shows that a further line adds no further
    // refusal.
    const int refusals = log.Count(refusal);
    EXPECT_GE(refusals, 1);
    GameManager::Instance()->SendLevelStartEvent();
    EXPECT_EQ(log.Count(refusal), refusals) << "once per log, not once per line";
}
