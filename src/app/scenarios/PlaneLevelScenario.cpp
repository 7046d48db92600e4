#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedPlayer.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/hero/level/WaveGenerator.h"

namespace {

using State = GameManager::GameState;

constexpr int planeLevel = 12;
constexpr int enemyPlanes = 8;             // the level's stream

// What the run saw on its way.
struct PlaneRunTrace {
    bool levelShown = false;
    int killsAtPreWin = -1;
    int spawnedAtPreWin = -1;
    bool sawWin = false;
    int framesInWin = 0;
};

bool InPlaneLevel() { return scenarios::ActiveBuildIndex() == planeLevel && PlaneController::Instance() != nullptr; }

bool Observe(PlaneRunTrace& trace) {
    trace.levelShown = trace.levelShown || InPlaneLevel();
    const State state = GameManager::gameState();
    if (state == State::PreWin && trace.killsAtPreWin < 0) {
        const Hero* hero = Hero::Instance();
        const WaveGenerator* waves = WaveGenerator::Instance();
        trace.killsAtPreWin = hero != nullptr ? hero->KilledEnemys() : -1;
        trace.spawnedAtPreWin = waves != nullptr ? waves->spawnedCount : -1;
    }
    if (state == State::Win) {
        trace.sawWin = true;
        ++trace.framesInWin;
    }
    return trace.framesInWin >= 10;
}

ScenarioResult Check(const PlaneRunTrace& trace) {
    if (!trace.levelShown) return {false, "level 12's plane was never shown"};
    if (trace.killsAtPreWin < 0) return {false, "the plane level never reached PreWin"};
    if (trace.spawnedAtPreWin != enemyPlanes || trace.killsAtPreWin != enemyPlanes)
        return {false, "the level passed to PreWin after " + std::to_string(trace.spawnedAtPreWin) + " planes came and " +
                           std::to_string(trace.killsAtPreWin) + " were shot down, not all 8"};
    if (!trace.sawWin) return {false, "the plane level did not reach Win"};
    return {true, "level 12 flown: all 8 enemy planes came and were shot down by holding fire on them, then PreWin and Win"};
}

} // namespace

// A data folder with a profile at level 12 accepts the consent window and flies the plane level:
// a press on FIRE starts it, then the finger stays down and drags the crosshair onto the nearest enemy
// plane in view, so the guns fire at it. The level is won only once the whole stream of 8
// planes has come and been shot down.
Scenario PlaneLevelScenario() {
    const auto trace = std::make_shared<PlaneRunTrace>();
    Scenario scenario;
    scenario.name = "plane_level_win";
    scenario.description = "starts at level 12, presses FIRE to take off, holds the finger down dragging the crosshair onto the enemy planes, "
                           "and wins once all 8 planes of the stream came and were shot down";
    scenario.prepare = [](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        (void)scenarios::WriteProfileAtLevel(planeLevel);
    };
    scenario.script = [](engine::ScriptedInput& input) {
        scenarios::ScriptedPlayer::Play(input, std::make_shared<scenarios::ScriptedPlayer>());
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 120.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
