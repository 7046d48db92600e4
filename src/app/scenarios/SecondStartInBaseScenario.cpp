/*
 * Proves that a second boot on an already used data folder goes straight to the base scene. The
 * prepare step fills the folder by running another scenario on it, and the boot under test then
 * continues in this process. A trace shared by the three callbacks carries the first run's result
 * and any level scene seen on the way, so the final check can judge moments that have already
 * passed.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>

#include "app/scenarios/ScenarioSupport.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

struct SecondRunTrace {
    bool firstRunPassed = false;
    bool sawLevelScene = false;
};

bool InLevelScene() {
    // Index 0 and negative values count as no level, so only a positive index other than the base
    // camp's does.
    const int shown = scenarios::ActiveBuildIndex();
    return shown > 0 && shown != MainValues::baseCampSceneID;
}

} // namespace

// first_level_to_base in a process of its own, then a second boot on the same data folder, which
// lands in the base scene without showing a level first.
Scenario SecondStartInBaseScenario() {
    const auto trace = std::make_shared<SecondRunTrace>();
    Scenario scenario;
    scenario.name = "second_start_in_base";
    scenario.description = "runs first_level_to_base in a process of its own, then boots again on the same data folder and lands in the "
                           "base scene";
    scenario.prepare = [trace](const std::filesystem::path& dataFolder) {
        trace->firstRunPassed = scenarios::RunOtherScenario("first_level_to_base", dataFolder);
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
    };
    scenario.done = [trace] {
        // Latched, because by the time done returns true the active scene is the base and an
        // earlier level scene could no longer be detected.
        trace->sawLevelScene = trace->sawLevelScene || InLevelScene();
        return scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID;
    };
    scenario.maxSeconds = 20.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) {
        // Tested first: without a finished first run the folder's state says nothing about the
        // second start.
        if (!trace->firstRunPassed) return ScenarioResult{false, "the first run (first_level_to_base) failed"};
        if (trace->sawLevelScene) return ScenarioResult{false, "the second run showed a level scene before the base"};
        const bool inBase = scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID;
        return ScenarioResult{inBase, inBase ? "the second start landed in the base scene" : "the second start did not reach the base scene"};
    };
    return scenario;
}
