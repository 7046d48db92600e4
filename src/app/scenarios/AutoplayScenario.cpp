#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/scenarios/GameScenarios.h"
#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelList.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using State = GameManager::GameState;

// The longest a level may take the scripted player, in simulated seconds from the boot.
constexpr float levelBoundSeconds = 240.0f;
// With --screenshot the run ends in the thick of the fight: the first frame this long after the
// first aim in which the player aims (in a tank, with the scope up on an enemy).
constexpr float screenshotAfterAimSeconds = 1.0f;
constexpr int framesInWin = 10;

struct AutoplayTrace {
    int level = 1;
    bool screenshot = false;
    bool prepared = false;
    bool levelShown = false;
    float levelShownAt = -1.0f; // game time the level's scene came up
    float wonAt = -1.0f;
    int framesWon = 0;
    bool lost = false;
    std::shared_ptr<scenarios::ScriptedPlayer> player = std::make_shared<scenarios::ScriptedPlayer>();
};

bool InTheLevel(int level) {
    const LevelList* list = LevelList::Instance();
    const std::optional<int> scene = list != nullptr ? list->SceneIdOfLevel(level) : std::nullopt;
    return scene && *scene == scenarios::ActiveBuildIndex() && Hero::Instance() != nullptr;
}

bool Observe(AutoplayTrace& trace) {
    if (!InTheLevel(trace.level)) return false;
    const float now = engine::Time::time();
    if (!trace.levelShown) {
        trace.levelShown = true;
        trace.levelShownAt = now;
    }
    if (trace.screenshot)
        return trace.player->firstAimAt() >= 0.0f && now - trace.player->firstAimAt() >= screenshotAfterAimSeconds && trace.player->Aiming();
    const State state = GameManager::gameState();
    if (state == State::Lose) {
        trace.lost = true;
        return true;
    }
    if (state != State::Win) return false;
    if (trace.wonAt < 0.0f) trace.wonAt = now;
    return ++trace.framesWon >= framesInWin;
}

// Seconds to a tenth: "1.2".
std::string Tenths(float seconds) {
    const int tenths = static_cast<int>(std::lround(seconds * 10.0f));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string EnemiesLeft() {
    const std::vector<engine::GameObject*> living = scenarios::LivingEnemies();
    std::string names;
    for (const engine::GameObject* enemy : living) names += (names.empty() ? "" : ", ") + enemy->name();
    return std::to_string(living.size()) + " enemies left" + (names.empty() ? "" : " (" + names + ")");
}

ScenarioResult Check(const AutoplayTrace& trace) {
    const std::string level = "level " + std::to_string(trace.level);
    if (!trace.prepared) return {false, "the profile at " + level + " could not be written"};
    if (!trace.levelShown) return {false, level + "'s scene was never shown (is it in the campaign's scene table?)"};
    const int shots = trace.player->shotsFired();
    if (trace.screenshot) {
        const State state = GameManager::gameState();
        if (trace.player->firstAimAt() < 0.0f) return {false, "the scripted player never aimed at an enemy in " + level};
        return {state != State::Win && state != State::Lose && state != State::Lobby,
                level + " pictured mid-fight, " + Tenths(engine::Time::time() - trace.player->firstAimAt()) +
                    " s after the first aim; " + EnemiesLeft()};
    }
    if (trace.lost) return {false, level + " was lost after " + std::to_string(shots) + " shots; " + EnemiesLeft()};
    if (trace.wonAt < 0.0f)
        return {false, level + " was not won within " + std::to_string(static_cast<int>(levelBoundSeconds)) + " s; " + EnemiesLeft()};
    return {true, level + " won by the scripted player in " + std::to_string(static_cast<int>(trace.wonAt - trace.levelShownAt)) +
                      " s of play" + (shots > 0 ? " and " + std::to_string(shots) + " tank shots" : "")};
}

} // namespace

// A fresh data folder with a profile standing at the level --level names (1 without it): the
// scripted player plays the level through the touches a person makes until it is won, within a
// bound of simulated time. With --screenshot the run ends mid-fight instead, a moment after the
// player's first aim, so the picture shows the fight.
Scenario AutoplayScenario() {
    const auto trace = std::make_shared<AutoplayTrace>();
    trace->level = ScenarioArgs().level.value_or(1);
    trace->screenshot = ScenarioArgs().screenshot;
    Scenario scenario;
    scenario.name = "autoplay";
    scenario.description = "plays the campaign level --level N names (1 without it) from a profile standing there with the scripted "
                           "player and passes when the level is won in time; with --screenshot the run ends mid-fight";
    scenario.takesLevel = true;
    scenario.prepare = [trace](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        trace->prepared = scenarios::WriteProfileAtLevel(trace->level);
    };
    scenario.script = [trace](engine::ScriptedInput& input) { scenarios::ScriptedPlayer::Play(input, trace->player); };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = levelBoundSeconds;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
