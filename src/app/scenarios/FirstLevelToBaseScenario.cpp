#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedPlayer.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using State = GameManager::GameState;

constexpr int aimedShots = 3; // a tower hit kills an enemy tank; the last one goes through the kill camera

// What the level run saw on its way, frame by frame.
struct LevelRunTrace {
    bool levelShown = false;
    bool sawSlowMo = false;
    bool sawPreWin = false;
    bool sawWin = false;
    int killsAtWin = -1;
    int bulletsSpentAtWin = -1;
    int framesInBase = 0;
    float heroHealthLost = 0.0f; // the most the hero's health fell below its maximum in the level
};

bool Observe(LevelRunTrace& trace) {
    trace.levelShown = trace.levelShown || scenarios::ActiveBuildIndex() == scenarios::firstLevelScene;
    trace.sawSlowMo = trace.sawSlowMo || GameManager::gameState() == State::SlowMo;
    trace.sawPreWin = trace.sawPreWin || GameManager::gameState() == State::PreWin;
    if (GameManager::gameState() == State::Win && !trace.sawWin) {
        trace.sawWin = true;
        if (const Hero* hero = Hero::Instance()) {
            trace.killsAtWin = hero->KilledEnemys();
            trace.bulletsSpentAtWin = hero->BulletsMax() - hero->bullets;
        }
    }
    if (const Hero* hero = Hero::Instance(); hero != nullptr && scenarios::ActiveBuildIndex() == scenarios::firstLevelScene)
        trace.heroHealthLost = std::max(trace.heroHealthLost, hero->HeroTankMaxHealth() - hero->Health());
    if (scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID) ++trace.framesInBase;
    // A few frames in the base, so the base scene has started.
    return trace.framesInBase >= 10;
}

ScenarioResult Check(const LevelRunTrace& trace, const std::filesystem::path& dataFolder) {
    if (!trace.levelShown) return {false, "level 1's scene was never shown"};
    if (!trace.sawPreWin || !trace.sawWin) return {false, "the level did not pass PreWin and Win"};
    if (!trace.sawSlowMo) return {false, "the last enemy tank was not shot through the kill camera"};
    if (trace.heroHealthLost <= 0.0f) return {false, "the enemy tanks never hit the hero's tank"};
    if (trace.killsAtWin != aimedShots) return {false, "the hero counted " + std::to_string(trace.killsAtWin) + " kills, not 3"};
    if (trace.bulletsSpentAtWin != aimedShots - 1)
        return {false, std::to_string(trace.bulletsSpentAtWin) + " magazine bullets were spent, not 2 (the kill shot takes none)"};
    if (scenarios::ActiveBuildIndex() != MainValues::baseCampSceneID) return {false, "the run did not land in the base scene"};
    std::string whyNot;
    const std::unique_ptr<MainValues> saved = scenarios::SavedProfile(dataFolder, whyNot);
    if (!saved) return {false, whyNot};
    if (saved->globalLevel != 2 || saved->level != 2 || saved->baseCampLevels != 2 || saved->levelInWorld != 2)
        return {false, "the saved counters are not those of level 2: globalLevel " + std::to_string(saved->globalLevel) + ", level " +
                           std::to_string(saved->level) + ", baseCampLevels " + std::to_string(saved->baseCampLevels)};
    return {true, "level 1 won by three aimed shots against tanks that hit back (" + std::to_string(static_cast<int>(trace.heroHealthLost)) +
                      " health lost), the last through the kill camera, and left for the base; level 2 saved"};
}

} // namespace

// A fresh data folder accepts the consent window and plays level 1 as a player would: it peeks
// out, drags the aim onto an enemy tank's tower and releases to fire, three times; the last
// enemy's shot goes through the kill camera. The level passes PreWin and Win, advances and lands
// in the base scene with level 2 saved.
Scenario FirstLevelToBaseScenario() {
    const auto trace = std::make_shared<LevelRunTrace>();
    Scenario scenario;
    scenario.name = "first_level_to_base";
    scenario.description = "boots a fresh data folder, accepts the consent window, wins level 1 by aiming at each enemy tank's tower "
                           "and firing (the last through the kill camera), passes PreWin and Win, advances and lands in the base "
                           "scene with level 2 saved";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [](engine::ScriptedInput& input) {
        // The first shot wakes the enemy tanks; the second waits out of cover until one of them hits.
        scenarios::ScriptedPlayer::Options options;
        options.mayFire = [](int shot) {
            const Hero* hero = Hero::Instance();
            return shot != 1 || (hero != nullptr && hero->Health() < hero->HeroTankMaxHealth());
        };
        scenarios::ScriptedPlayer::Play(input, std::make_shared<scenarios::ScriptedPlayer>(std::move(options)));
        scenarios::TapOn(input, [] { return GameManager::gameState() == State::Win; }, scenarios::winNextButtonName);
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path& dataFolder) { return Check(*trace, dataFolder); };
    return scenario;
}
