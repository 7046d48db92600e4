#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/services/AdServices.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/GameSettings.h"

// The build list of scenes, in the content folder.
inline constexpr const char* kBuildScenesTable = "tables/BuildScenes.json";

// How the game boots: where its settings and scene table are, and which stand-ins serve as the
// outside services.
struct GameBootOptions {
    std::string settingsFile = GameSettings::contentFile;    // in the content folder
    std::string sceneTableFile = kBuildScenesTable;           // in the content folder
    LocalServicesSettings services;
    LocalAdServicesSettings adServices;
    // How a run without a player answers the consent windows; empty keeps the current setting,
    // so a runner may set it before booting.
    std::optional<ConsentAutoAnswer> consentAutoAnswer;
    // The run's seed: with one, every random draw of the game repeats from run to run (the
    // engine's global generator is seeded by the runner, the game's own generators and the ad
    // stand-in's fill here); without one the game's own generators take the clock.
    std::optional<int> seed;
};

// Everything the game needs before its start-up scene loads: the game settings, this machine's
// outside services (the JSON analytics service activated, its sending still off), every
// component and asset kind that content names, and the build list of scenes. The app calls Boot once, after making its world and before loading build index 0.
class GameBoot {
public:
    // False (with the faults logged) when the settings or the scene table could not be read, or
    // the JSON analytics service could not be activated; what could be set up is set up all the
    // same.
    static bool Boot(const GameBootOptions& options = {});

    // The files the game saves at the top of the data folder (each written through a temp file
    // beside it); a file the game starts saving joins this list.
    [[nodiscard]] static std::vector<std::string> SavedFileNames();

    // Every component and asset kind of the engine modules and the game that content may name.
    // Safe to call more than once.
    static void RegisterComponents();
    // Adds every scene of the table to the build list; false (logged) when it can't be read or
    // an entry is faulty (its file missing, its build index taken or below 0: each logged, and
    // the entries that can be registered are).
    static bool RegisterScenes(const std::string& sceneTableFile);
};
