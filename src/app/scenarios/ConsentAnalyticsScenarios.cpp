#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/base/Json.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

using State = GameManager::GameState;

// Long enough after the first aim for the ads to turn the JSON service's sending on (2 s after
// the consent flow released the level) and for the event analytics queue to go out.
constexpr int kFramesAfterLevelStart = 240;

struct LevelStartTrace {
    int framesSinceLevelStart = -1; // -1 until the level is fought
};

bool Observe(LevelStartTrace& trace) {
    if (trace.framesSinceLevelStart < 0 && scenarios::ActiveBuildIndex() == scenarios::firstLevelScene &&
        GameManager::gameState() != State::Lobby) {
        trace.framesSinceLevelStart = 0;
    }
    if (trace.framesSinceLevelStart >= 0) ++trace.framesSinceLevelStart;
    return trace.framesSinceLevelStart >= kFramesAfterLevelStart;
}

bool HasEvent(const std::vector<engine::Json>& lines, const std::string& name) {
    for (const engine::Json& line : lines) {
        if (line["name"] == name) return true;
    }
    return false;
}

ScenarioResult CheckAccepted(const std::filesystem::path& dataFolder) {
    const std::vector<engine::Json> json = scenarios::AnalyticsLines(dataFolder, "json_analytics");
    if (!HasEvent(json, "level_start")) return {false, "no JSON analytics line for level_start"};
    const std::vector<engine::Json> events = scenarios::AnalyticsLines(dataFolder, "event_analytics");
    if (!HasEvent(events, "level_start")) return {false, "no event analytics line for level_start"};
    for (const engine::Json& line : events) {
        if (line.contains("consent")) return {false, "an event analytics line is marked as sent without consent: " + line.dump()};
    }
    return {true, std::to_string(json.size()) + " JSON analytics lines and " + std::to_string(events.size()) +
                      " event analytics lines with their parameters"};
}

ScenarioResult CheckDeclined(const std::filesystem::path& dataFolder) {
    const std::vector<engine::Json> events = scenarios::AnalyticsLines(dataFolder, "event_analytics");
    if (!HasEvent(events, "level_start")) return {false, "no event analytics line for level_start"};
    for (const engine::Json& line : events) {
        if (line.value("consent", true) || !line["parameters"].empty())
            return {false, "an event analytics line carries data the player refused: " + line.dump()};
    }
    return {true, std::to_string(events.size()) + " event analytics lines, each only a name marked \"consent\": false"};
}

Scenario ConsentAnalyticsScenario(const std::string& name, ConsentAutoAnswer answer) {
    const auto trace = std::make_shared<LevelStartTrace>();
    Scenario scenario;
    scenario.name = name;
    scenario.prepare = [answer](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(answer); };
    scenario.script = [](engine::ScriptedInput& input) {
        scenarios::TapOn(
            input, &scenarios::FirstLevelLobbyShown,
            scenarios::shootButtonName);
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 30.0f;
    return scenario;
}

} // namespace

// A fresh data folder allows every service of the consent screen and starts level 1: the JSON
// analytics service reports the level start, and the event analytics lines carry their parameters.
Scenario ConsentAcceptedAnalyticsScenario() {
    Scenario scenario = ConsentAnalyticsScenario("analytics_after_consent_accepted", ConsentAutoAnswer::Accept);
    scenario.description = "allows every service of the consent screen and starts level 1; the JSON analytics service reports the "
                           "level start and the event analytics lines carry their parameters";
    scenario.check = [](engine::World&, const std::filesystem::path& dataFolder) { return CheckAccepted(dataFolder); };
    return scenario;
}

// A fresh data folder refuses every service of the consent screen and starts level 1: the event
// analytics lines, those queued before consent too, are names marked "consent": false.
Scenario ConsentDeclinedAnalyticsScenario() {
    Scenario scenario = ConsentAnalyticsScenario("analytics_after_consent_declined", ConsentAutoAnswer::Decline);
    scenario.description = "refuses every service of the consent screen and starts level 1; every event analytics line is only a name "
                           "marked \"consent\": false";
    scenario.check = [](engine::World&, const std::filesystem::path& dataFolder) { return CheckDeclined(dataFolder); };
    return scenario;
}
