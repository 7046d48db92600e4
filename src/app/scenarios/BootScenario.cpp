#include "app/scenarios/GameScenarios.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

// A fresh data folder boots into the start-up scene and runs for two seconds.
Scenario BootScenario() {
    Scenario scenario;
    scenario.name = "boot";
    scenario.description = "boots a fresh data folder into the start-up scene and runs for two seconds";
    scenario.maxSeconds = 2.0f;
    scenario.check = [](engine::World& world, const std::filesystem::path&) {
        const bool ok = world.time().frameCount > 0 && engine::SceneManager::GetActiveScene().IsValid();
        return ScenarioResult{ok, ok ? "booted" : "no scene is active"};
    };
    return scenario;
}
