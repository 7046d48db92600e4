#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include "app/Scenario.h"

void RegisterGameScenarios() {
    ScenarioRegistry::Add(Scenario{
        "boot",
        "boots a fresh data folder into the start-up scene and runs for two seconds",
        {},
        {},
        {},
        2.0f,
        [](engine::World& world, const std::filesystem::path&) {
            const bool ok = world.time().frameCount > 0 && engine::SceneManager::GetActiveScene().IsValid();
            return ScenarioResult{ok, ok ? "booted" : "no scene is active"};
        },
    });
}
