#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Scenario.h"

// Boots the game's world from the start-up scene and runs it: headless in simulated time, or
// in a window. Returns the process exit code.
int RunGame(const AppOptions& options);

// How one scenario played in this process ended.
struct ScenarioPlay {
    ScenarioResult result;                 // its checks' verdict, when it ran to its end
    bool stopped = false;                  // a stop signal ended it (its saves were flushed)
    std::optional<std::string> sceneError; // a scene failed to load, so it could not play
    bool screenshotFailed = false;
};

// Plays one scenario in this process as `--headless --scenario` does, in a world of its own, on
// `dataFolder` (made the data folder's root): its preparation, the start-up scene, its input, its
// checks, the quit and the check on disk. Nothing is printed; tests play many, one after another.
// The content folder and the process-wide options (write-behind, clock) are the caller's.
[[nodiscard]] ScenarioPlay PlayScenario(const Scenario& scenario, const AppOptions& options, const std::filesystem::path& dataFolder);
