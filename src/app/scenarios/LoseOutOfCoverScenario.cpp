/*
 * Drives level 1 to a defeat and through the restart, then confirms that the loss was reported and
 * the saved level stayed put. The script wakes the enemies, holds the finger down until the state
 * is Lose, lifts it and taps the restart button. Observe, called from the done callback, records
 * the moment of defeat and then waits for the lobby to return. Check combines that record with the
 * analytics lines and the profile in the data folder.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using State = GameManager::GameState;

constexpr const char* restartButtonName = "Restart Button"; // the defeat screen's restart
constexpr int framesAfterReload = 10;

struct LoseTrace {
    bool sawLose = false;
    // -1 marks a value not read: if there is no Hero instance at the defeat, it stays and Check
    // rejects it as not being 0.
    float healthAtLose = -1.0f;
    int tanksAtLose = -1;
    bool reloaded = false; // level 1 back in the lobby after the defeat
    int framesAfterReload = 0;
};

bool Observe(LoseTrace& trace) {
    // Taken on the first call that sees Lose, before a reload can replace the hero and the tanks;
    // later calls leave the record alone.
    if (GameManager::gameState() == State::Lose && !trace.sawLose) {
        trace.sawLose = true;
        if (const Hero* hero = Hero::Instance()) trace.healthAtLose = hero->Health();
        trace.tanksAtLose = static_cast<int>(GameManager::tanks().size());
    }
    // The run passes through this same scene and lobby before the fight, so they count as a reload
    // only after a defeat.
    if (trace.sawLose && GameManager::gameState() == State::Lobby && scenarios::ActiveBuildIndex() == scenarios::firstLevelScene)
        trace.reloaded = true;
    if (trace.reloaded) ++trace.framesAfterReload;
    // The field on the left is compared with the constant of the same name. The call that sets
    // reloaded already counts as 1, so the run ends nine calls later.
    return trace.framesAfterReload >= framesAfterReload;
}

// The "level_finish" line of the defeat, or null.
const engine::Json* LoseReport(const std::vector<engine::Json>& lines) {
    // The result points into lines, so the caller's vector must outlive it; the first match wins.
    for (const engine::Json& line : lines) {
        if (line.value("name", std::string()) != "level_finish") continue;
        const engine::Json& parameters = line["parameters"];
        if (parameters.is_object() && parameters.value("result", std::string()) == "lose") return &line;
    }
    return nullptr;
}

ScenarioResult Check(const LoseTrace& trace, const std::filesystem::path& dataFolder) {
    if (!trace.sawLose) return {false, "the hero's tank was never destroyed"};
    // An exact comparison: health must stand at 0, so a negative value fails as well.
    if (trace.healthAtLose != 0.0f) return {false, "the defeat came with " + std::to_string(trace.healthAtLose) + " health left"};
    if (trace.tanksAtLose < 1) return {false, "no enemy tank was left to win the fight"};
    if (!trace.reloaded) return {false, "the restart did not bring level 1 back"};
    const std::vector<engine::Json> events = scenarios::AnalyticsLines(dataFolder, "event_analytics");
    const engine::Json* report = LoseReport(events);
    if (report == nullptr) return {false, "no \"level_finish\" line with \"result\" \"lose\""};
    const engine::Json& parameters = (*report)["parameters"];
    // dump() keeps the quotes of a string, so the number 1 and the string "1" need separate
    // comparisons; a report with no level_number is accepted too.
    if (parameters.contains("level_number") && parameters["level_number"].dump() != "1" && parameters["level_number"].dump() != "\"1\"")
        return {false, "the defeat was reported for level " + parameters["level_number"].dump()};
    std::string whyNot;
    const std::unique_ptr<MainValues> saved = scenarios::SavedProfile(dataFolder, whyNot);
    if (!saved) return {false, whyNot};
    if (saved->globalLevel != 1 || saved->level != 1) return {false, "a lost level advanced the saved level to " + std::to_string(saved->level)};
    return {true, "the hero stayed out of cover until the enemy tanks destroyed it; the restart reported \"level_finish\" "
                  "with \"result\" \"lose\" and brought level 1 back"};
}

} // namespace

// A fresh data folder plays level 1: one aimed shot wakes the enemy tanks, then the finger stays
// down on the next tank, so the hero's tank never goes back into cover. The tanks' shells wear its
// health down to the defeat; the defeat screen's restart reports the loss and reloads the level.
Scenario LoseOutOfCoverScenario() {
    const auto trace = std::make_shared<LoseTrace>();
    Scenario scenario;
    scenario.name = "lose_out_of_cover";
    scenario.description = "wakes level 1's enemy tanks with one aimed shot, then keeps the hero's tank out of cover until their "
                           "shells destroy it; the defeat screen's restart sends level_finish with result lose and reloads level 1";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [](engine::ScriptedInput& input) {
        const auto aim = std::make_shared<scenarios::AimState>();
        scenarios::ScriptAimedShot(input, aim);
        scenarios::ScriptAimedShot(input, aim, false);
        // The second aimed shot leaves the finger down, so it has to be lifted before the restart
        // button can be tapped.
        input.ReleaseWhen([] { return GameManager::gameState() == State::Lose; }, [] { return scenarios::screenCentre; });
        scenarios::TapOn(
            input,
            // The restart button pops in late in the countdown: tapped once it has grown.
            [] { return GameManager::gameState() == State::Lose && scenarios::PoppedIn(restartButtonName); },
            restartButtonName);
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 90.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path& dataFolder) { return Check(*trace, dataFolder); };
    return scenario;
}
