#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SameRunRatio.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/GameSettings.h"

namespace {

// A temp data folder holding the profile of a player some way into the game, for the length of
// one benchmark.
class ProfileFolder {
public:
    explicit ProfileFolder(benchmark::State& state) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            state.SkipWithError("cannot create a temp folder");
            return;
        }
        root = pattern;
        engine::Debug::SetStderrEnabled(false);
        engine::DataFolder::SetRoot(root);
        if (!GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json")) {
            state.SkipWithError("the game settings have no save key");
            return;
        }
        LoadSave loader;
        if (loader.Load() != LoadSave::LoadResult::NewGame) {
            state.SkipWithError("no new game was written");
            return;
        }
        MainValues& profile = *MainValues::mv();
        profile.globalLevel = 140;
        profile.coins = 1234567;
        profile.globalTimer = 98765.5f;
        profile.debugCurrentTime = "12.03.2024 10:41:07";
        for (int i = 0; i < 12; ++i) profile.savedTanks[i] = HeroSavedTanks{i, i % 5, i % 3, i + 1, false};
        for (auto& tankMan : profile.tankMan) tankMan->level = 3;
        ready = LoadSave::SaveGame();
        if (!ready) state.SkipWithError("the profile was not saved");
    }

    ~ProfileFolder() {
        engine::DataFolder::SetRoot({});
        engine::Debug::SetStderrEnabled(true);
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }

    bool ready = false;

private:
    engine::World world; // the profile and the settings live in it
    std::filesystem::path root;
};

// As every level start and purchase does: JSON, scramble, temp file, fsync, rename.
void BM_ProfileSave(benchmark::State& state) {
    const ProfileFolder folder(state);
    if (!folder.ready) return;
    for (auto _ : state) {
        ++MainValues::mv()->coins;
        if (!LoadSave::SaveGame()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// What a save costs the frame when the data folder's writer takes it (snapshot and hand-over)
// against the whole synchronous save, round by round in the same run. The writer's own time
// is not the frame's: each round waits for it, untimed, before the next.
void BM_ProfileSaveOnTheFrame(benchmark::State& state) {
    const ProfileFolder folder(state);
    if (!folder.ready) return;
    constexpr int kSaves = 20;
    SameRunRatio ratio;
    for (auto _ : state) {
        const double behind = SameRunRatio::Seconds([] {
            engine::DataFolder::SetWriteBehind(true);
            for (int i = 0; i < kSaves; ++i) {
                ++MainValues::mv()->coins;
                (void)LoadSave::SaveGame();
            }
        });
        state.PauseTiming();
        const bool written = engine::DataFolder::FlushWrites();
        engine::DataFolder::SetWriteBehind(false);
        state.ResumeTiming();
        const double onTheFrame = SameRunRatio::Seconds([] {
            for (int i = 0; i < kSaves; ++i) {
                ++MainValues::mv()->coins;
                (void)LoadSave::SaveGame();
            }
        });
        if (!written) {
            state.SkipWithError("a save behind the frame failed");
            break;
        }
        ratio.Add(behind, onTheFrame);
    }
    state.counters["frame_us_per_save_behind"] = 1e6 * ratio.BestOurs() / kSaves;
    state.counters["frame_us_per_save_synchronous"] = 1e6 * ratio.BestBaseline() / kSaves;
    state.counters["share"] = ratio.BestRatio();
}
BENCHMARK(BM_ProfileSaveOnTheFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The start-up load: read, unscramble, parse, repair.
void BM_ProfileLoad(benchmark::State& state) {
    const ProfileFolder folder(state);
    if (!folder.ready) return;
    LoadSave loader;
    for (auto _ : state) {
        if (loader.Load() != LoadSave::LoadResult::Loaded) {
            state.SkipWithError("load failed");
            break;
        }
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

} // namespace
