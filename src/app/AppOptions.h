#pragma once
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

// A headless run steps simulated time at this rate.
constexpr int kHeadlessFramesPerSecond = 60;
// The longest headless run whose frame count still fits an int.
constexpr int kMaxHeadlessSeconds = std::numeric_limits<int>::max() / kHeadlessFramesPerSecond;

// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    int frames = -1;          // headless: stop after this many frames; -1 = until quit
    double seconds = -1.0;    // headless: stop after this much simulated time, 0..kMaxHeadlessSeconds; < 0 = no limit
    std::string scenario;     // headless: scripted run to play
    std::optional<int> level; // headless: the campaign level a scenario plays (autoplay), 1 or more
    std::string screen;       // headless: the screen a scenario ends on (screens)
    std::string screenshot;   // headless: PNG of the last frame
    std::string dataDir;      // replaces the per-user data folder; never empty when given
    std::string contentDir;   // where scenes and assets are read from
    std::optional<int> seed;  // global random generator seed
    std::string consent;      // how a run without a player answers the consent windows: accept or decline
    // The local date and time the run starts at, advanced with the run's own time; unset: headless
    // runs start at the system's date and time, the window follows the system clock.
    std::optional<engine::DateTime> clock;
    bool listScenarios = false; // print the scenario names, one a line, and stop
    bool showHelp = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error; // empty when the command line was understood
};

[[nodiscard]] ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string AppUsage();
