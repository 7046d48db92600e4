#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/base/PlayerPrefs.h"

namespace {

// A settings store the size of a real one (consent, analytics continuity, rate-us, service keys)
// saved as the app does at pause and quit: a temp file, fsync and a rename.
void BM_PlayerPrefsSave100Keys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    engine::DataFolder::SetRoot(pattern);
    engine::PlayerPrefs::Reload();
    for (int i = 0; i < 34; ++i) {
        engine::PlayerPrefs::SetInt("int_key_" + std::to_string(i), i * 7);
        engine::PlayerPrefs::SetFloat("float_key_" + std::to_string(i), static_cast<float>(i) * 0.37f);
        engine::PlayerPrefs::SetString("string_key_" + std::to_string(i), "12/03/2024 10:" + std::to_string(i) + ":00");
    }
    int counter = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("OnlineCheck", ++counter);
        if (!engine::PlayerPrefs::Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    engine::DataFolder::SetRoot({});
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_PlayerPrefsSave100Keys)->Unit(benchmark::kMicrosecond);

} // namespace
