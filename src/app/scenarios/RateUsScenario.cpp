#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/base/Json.h"
#include "engine/base/LinkOpener.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/WholeFile.h"
#include "engine/core/Application.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/screens/UIManager.h"

namespace {

constexpr int rateUsLevel = 10;

struct RateUsTrace {
    bool prepared = false;
    bool openedAtStart = false; // the window was up in the level's lobby
    bool closed = false;
    std::vector<std::string> links;
};

bool RateUsOpen() {
    const UIManager* hud = UIManager::Instance();
    return hud != nullptr && hud->rateUs && hud->rateUs->activeSelf();
}

bool InLevelLobby() {
    return scenarios::ActiveBuildIndex() == rateUsLevel && GameManager::gameState() == GameManager::GameState::Lobby &&
           UIManager::Instance() != nullptr && engine::GameObject::Find("TapToStart") != nullptr;
}

ScenarioResult Check(const RateUsTrace& trace) {
    if (!trace.prepared) return {false, "the level 10 profile could not be written"};
    if (!trace.openedAtStart) return {false, "the rate-us window did not open at level 10's start"};
    if (!trace.closed) return {false, "rating with five stars did not close the window"};
    const std::string store = "market://details?id=" + engine::Application::identifier();
    if (trace.links.size() != 1 || trace.links.front() != store)
        return {false, std::to_string(trace.links.size()) + " links were opened, not the store page alone"};
    return {true, "level 10 opened the rate-us window at its start; five stars and rate opened the store page"};
}

// The settings store as the next start finds it, once the game quit: nothing written later in
// the run (or at the quit) may have lost the rating.
ScenarioResult CheckOnDisk(const std::filesystem::path& dataFolder) {
    const engine::JsonParseResult prefs =
        engine::ParseJsonText(engine::ReadWholeFile(dataFolder / engine::PlayerPrefs::FileName).value_or(""));
    if (!prefs.ok) return {false, "the settings store on disk does not read"};
    const engine::Json& json = prefs.json;
    const std::string text = json.dump();
    const auto read = [&json](const char* section, const char* key) {
        return json.contains(section) && json[section].is_object() && json[section].contains(key) ? json[section][key] : engine::Json();
    };
    if (read("ints", RateUsRule::isRatedKey) != engine::Json(1))
        return {false, "the settings store on disk has no \"IsRated\" 1: " + text};
    if (read("strings", RateUsRule::shownDateKey) != engine::Json(RateUsRule::TodayDayOfMonth()))
        return {false, "the settings store on disk has not today's \"RateUsShownDate\": " + text};
    return {true, "level 10 opened the rate-us window at its start; five stars and rate opened the store page and the settings "
                  "store on disk holds \"IsRated\" and today's \"RateUsShownDate\""};
}

} // namespace

// A profile at level 10 starts its level: the rate-us window opens at once; the fifth star and
// the rate button open the store page, and the settings store on disk records the rating and the day.
Scenario RateUsAtLevelTenScenario() {
    const auto trace = std::make_shared<RateUsTrace>();
    Scenario scenario;
    scenario.name = "rate_us_at_level_10";
    scenario.description = "starts level 10 from a prepared profile: the rate-us window opens at the level start, five stars and "
                           "rate open the store page, and the settings store on disk holds \"IsRated\" 1 and today's "
                           "\"RateUsShownDate\"";
    scenario.prepare = [trace](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        trace->prepared = scenarios::WriteProfileAtLevel(rateUsLevel);
    };
    scenario.script = [trace](engine::ScriptedInput& input) {
        engine::LinkOpener::SetHandler([trace](const std::string& url) {
            trace->links.push_back(url);
            return true;
        });
        scenarios::TapOn(input, [] { return InLevelLobby() && RateUsOpen(); }, "Slot 5");
        scenarios::TapOn(input, [] { return engine::GameObject::Find("Star_5") != nullptr; }, "Rate Button");
    };
    // The run ends once rated; the settings store is judged on disk after the game quit.
    scenario.done = [trace] {
        trace->openedAtStart = trace->openedAtStart || (InLevelLobby() && RateUsOpen());
        trace->closed = trace->openedAtStart && !RateUsOpen();
        return trace->closed;
    };
    scenario.maxSeconds = 60.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    scenario.checkOnDisk = CheckOnDisk;
    return scenario;
}
