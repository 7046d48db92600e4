#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

using State = GameManager::GameState;

// What the level run saw on its way, frame by frame.
struct LevelRunTrace {
    bool levelShown = false;
    bool sawPreWin = false;
    bool sawWin = false;
    int framesInBase = 0;
};

bool Observe(LevelRunTrace& trace) {
    trace.levelShown = trace.levelShown || scenarios::ActiveBuildIndex() == scenarios::firstLevelScene;
    trace.sawPreWin = trace.sawPreWin || GameManager::gameState() == State::PreWin;
    trace.sawWin = trace.sawWin || GameManager::gameState() == State::Win;
    if (scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID) ++trace.framesInBase;
    // A few frames in the base, so the base scene has started.
    return trace.framesInBase >= 10;
}

ScenarioResult Check(const LevelRunTrace& trace, const std::filesystem::path& dataFolder) {
    if (!trace.levelShown) return {false, "level 1's scene was never shown"};
    if (!trace.sawPreWin || !trace.sawWin) return {false, "the level did not pass PreWin and Win"};
    if (scenarios::ActiveBuildIndex() != MainValues::baseCampSceneID) return {false, "the run did not land in the base scene"};
    std::string whyNot;
    const std::unique_ptr<MainValues> saved = scenarios::SavedProfile(dataFolder, whyNot);
    if (!saved) return {false, whyNot};
    if (saved->globalLevel != 2 || saved->level != 2 || saved->baseCampLevels != 2 || saved->levelInWorld != 2)
        return {false, "the saved counters are not those of level 2: globalLevel " + std::to_string(saved->globalLevel) + ", level " +
                           std::to_string(saved->level) + ", baseCampLevels " + std::to_string(saved->baseCampLevels)};
    return {true, "level 1 won and left for the base; level 2 saved"};
}

} // namespace

// A fresh data folder accepts the consent window, plays level 1 against stand-in enemies that
// die, passes PreWin and Win, advances and lands in the base scene with level 2 saved.
Scenario FirstLevelToBaseScenario() {
    const auto trace = std::make_shared<LevelRunTrace>();
    Scenario scenario;
    scenario.name = "first_level_to_base";
    scenario.description = "boots a fresh data folder, accepts the consent window, plays level 1 against stand-in enemies that die, "
                           "passes PreWin and Win, advances and lands in the base scene with level 2 saved";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [](engine::ScriptedInput& input) {
        input.TapWhen([] { return scenarios::ActiveBuildIndex() == scenarios::firstLevelScene && GameManager::gameState() == State::Lobby; },
                      scenarios::screenCentre)
            .TapWhen([] { return GameManager::gameState() == State::Win; }, scenarios::screenCentre);
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path& dataFolder) { return Check(*trace, dataFolder); };
    return scenario;
}
