#include "app/scenarios/GameScenarios.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/base/DataFolder.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* scenarioName = "stopped_mid_save";
// Left in the data folder by the first run for the second: "you are the run that gets stopped".
constexpr const char* childMarker = "stopped_mid_save.child";
constexpr int olderCoins = 4241;
constexpr int newestCoins = 4242; // the snapshot that is still waiting when the signal comes
constexpr int termExitCode = 128 + SIGTERM;
// Long enough that both snapshots are still on their way when the signal arrives.
constexpr std::chrono::milliseconds slowDisk{400};

struct StopTrace {
    bool isChild = false;
    bool signalled = false;
    std::optional<int> childExit;
    std::vector<std::string> tempFiles; // left in the folder by the stopped run
};

std::vector<std::string> TempFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp-") != std::string::npos) found.push_back(name);
    }
    return found;
}

// The stopped run: in level 1's lobby the disk turns slow, two saves go to the writer and the
// run sends itself SIGTERM while both are on their way.
bool StopWhileSaving(StopTrace& trace) {
    if (trace.signalled || !scenarios::FirstLevelLobbyShown()) return false;
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return false;
    engine::DataFolder::SetWriteDelay(slowDisk);
    profile->coins = olderCoins;
    (void)LoadSave::SaveGame();
    profile->coins = newestCoins;
    (void)LoadSave::SaveGame();
    trace.signalled = true;
    std::raise(SIGTERM);
    return false;
}

ScenarioResult Check(const StopTrace& trace) {
    if (trace.childExit != termExitCode)
        return {false, "the stopped run ended with " + (trace.childExit ? std::to_string(*trace.childExit) : std::string("nothing")) +
                           ", not " + std::to_string(termExitCode) + " (128 + SIGTERM)"};
    if (!trace.tempFiles.empty()) return {false, "the stopped run left " + trace.tempFiles.front() + " behind"};
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) return {false, "the second start loaded no profile"};
    if (profile->coins != newestCoins)
        return {false, "the second start read " + std::to_string(profile->coins) + " coins, not the newest snapshot's " +
                           std::to_string(newestCoins)};
    return {true, "a run sent SIGTERM while two saves waited on a slow disk exited 143 with the newest one on disk, read by the next start"};
}

} // namespace

// A run that gets SIGTERM while saves are still on their way ends as a quit does: the waiting
// snapshots reach the disk, the exit code is 128 + 15, and the next start reads the newest one.
// The first run of the scenario plays the stopped run in a process of its own; the second boot
// on the same folder checks what it left.
Scenario StoppedMidSaveScenario() {
    const auto trace = std::make_shared<StopTrace>();
    Scenario scenario;
    scenario.name = scenarioName;
    scenario.description = "a run in a process of its own slows its disk, saves twice and sends itself SIGTERM in level 1's lobby; it "
                           "exits 143 with no temp file left, and the next start on the folder reads the newest snapshot";
    scenario.prepare = [trace](const fs::path& dataFolder) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        std::error_code ec;
        trace->isChild = fs::remove(dataFolder / childMarker, ec);
        if (trace->isChild) return;
        std::ofstream(dataFolder / childMarker) << "stop this run\n";
        trace->childExit = scenarios::RunOtherScenarioForExitCode(scenarioName, dataFolder);
        trace->tempFiles = TempFilesIn(dataFolder);
    };
    scenario.done = [trace] { return trace->isChild ? StopWhileSaving(*trace) : scenarios::FirstLevelLobbyShown(); };
    scenario.maxSeconds = 20.0f;
    scenario.check = [trace](engine::World&, const fs::path&) {
        if (trace->isChild) return ScenarioResult{false, "the run was to be stopped by its signal before its end"};
        return Check(*trace);
    };
    return scenario;
}
