#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace engine {
class World;
}

// What a scenario's check found.
struct ScenarioResult {
    bool passed = false;
    std::string message;
};

// A named, scripted run of the whole game: a start state (a fresh data folder, or one the
// scenario prepares), an input timeline, a time limit and a check on the end state.
struct Scenario {
    std::string name;
    std::string description;
    // Fills the data folder before the game boots (profile, settings); may be empty.
    std::function<void(const std::filesystem::path& dataFolder)> prepare;
    // Builds the input timeline; runs after the game booted.
    std::function<void(engine::ScriptedInput& input)> script;
    // Ends the run early once it holds (checked every frame).
    std::function<bool()> done;
    float maxSeconds = 60.0f;
    // The scenario plays the campaign level `--level` names (others refuse the option).
    bool takesLevel = false;
    // The scenario ends on the screen `--screen` names (others refuse the option).
    bool takesScreen = false;
    // Judges the end state.
    std::function<ScenarioResult(engine::World& world, const std::filesystem::path& dataFolder)> check;
    // Judges the data folder once the game has quit and its saves reached the disk, as the next
    // start finds it; runs after a passing check; may be empty.
    std::function<ScenarioResult(const std::filesystem::path& dataFolder)> checkOnDisk;
};

// What the command line asks of a scenario run beyond its name; set before the scenarios are
// registered, so a scenario is made for the run at hand.
struct ScenarioArguments {
    std::optional<int> level; // --level: the campaign level to play
    bool screenshot = false;  // --screenshot: the run ends in a picture of its last frame
    std::string screen;       // --screen: the screen the run ends on (screens)
};
[[nodiscard]] const ScenarioArguments& ScenarioArgs();
void SetScenarioArgs(ScenarioArguments arguments);

// The game's scenarios, by name.
class ScenarioRegistry {
public:
    static void Add(Scenario scenario);
    [[nodiscard]] static const Scenario* Find(const std::string& name);
    [[nodiscard]] static std::vector<std::string> Names();
};

// Registers every scenario the game ships (called once by the runner).
void RegisterGameScenarios();
