// Fuzz target for the player profile reader: whatever bytes SavedData.sav holds, reading must
// neither crash nor hang, a profile that was read and repaired must save to a text that reads
// back, and the counter rules a loaded profile meets first (the win's rewards and their payouts on
// the reward screens, the defeat's consolation and continue, the advance to the next level, the
// reports naming the level) must hold for any int in any counter: under the sanitizers an
// overflow anywhere on the way aborts the run.
//
// Run (standalone driver, g++ or clang, from the repository root):
//   cmake --build build/profile --target fuzz_profile_load && build/profile/fuzz/fuzz_profile_load --runs 200000
// It takes optional input files as well (`fuzz_profile_load crash-1234 corpus/*`). For libFuzzer,
// configure a clang build with -DCMAKE_CXX_COMPILER=clang++ -DTANK_LIBFUZZER=ON and run the same
// binary with libFuzzer's options instead (`-dict=fuzz/ProfileLoadFuzz.dict` gives it the counter
// keys and the values at the edges of int).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/core/ads/AdsEvents.h"
#include "game/core/level/LevelAdvance.h"
#include "game/core/level/LevelEvents.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/screens/DefeatUI.h"
#include "game/screens/RewardPayout.h"
#include "game/screens/VictoryUITank.h"

namespace {

// The reader does not depend on which key it is given; the target uses one of its own so it
// needs no settings file.
constexpr std::uint8_t fuzzKey = 0x3C;

// The counters of the profile that the game does arithmetic on.
constexpr const char* counterKeys[] = {"globalLevel",     "level",          "level_count",       "level_loop",
                                       "levelInWorld",    "levelsInWorldCount", "worldId",       "worldLevelStart",
                                       "baseCampLevels",  "tankToShowOnWin", "rewardsWathToContinue", "baseCampLevelStart",
                                       "coins",           "coinsCheck",     "oilBarrels",        "maxStorage",
                                       "slowMoBulletNumber"};
constexpr const char* edgeValues[] = {"2147483647", "-2147483648", "2147483646", "-2147483647", "0", "1", "-1", "77", "78"};

// What the level's screens pay into the profile, step by step as their count-ups do: a defeat's
// consolation and a continue, the plain win's coins and oil, the wheel's multiplied coins.
void PlayPayouts(MainValues& profile) {
    const int reward = LevelRewards::Coins(1.0f, profile.globalLevel);
    for (const auto [enemies, killed] : {std::pair{3, 1}, {1, 1}, {7, 6}})
        DefeatScreen::PayConsolation(profile, DefeatScreen::Consolation(reward, enemies, killed));
    DefeatScreen::CountContinue(profile);
    const int coins = RewardPayout::Prize(reward);
    const int barrels = RewardPayout::Prize(LevelRewards::Barrels(profile));
    profile.coinsCheck = RewardPayout::ExpectedCoins(profile, coins);
    const int coinsBefore = profile.coins;
    const int oilBefore = profile.oilBarrels;
    for (const int step : {0, 1, 2}) {
        RewardPayout::CountCoins(profile, coinsBefore, coins / 2 * step + (step == 2 ? coins % 2 : 0));
        RewardPayout::CountOil(profile, oilBefore, barrels / 2 * step + (step == 2 ? barrels % 2 : 0));
    }
    for (int multiplier = 1; multiplier <= 5; ++multiplier) {
        const int prize = RewardPayout::Prize(VictoryUITank::MultipliedPrize(reward, multiplier));
        profile.coinsCheck = RewardPayout::ExpectedCoins(profile, prize);
        RewardPayout::CountCoins(profile, profile.coins, prize);
    }
}

void PlayCounters(const MainValues& loaded) {
    static engine::World world; // the reports read the profile and their state from a world
    auto profile = std::make_unique<MainValues>(loaded);
    (void)LevelRewards::Coins(3.0f, profile->globalLevel);
    PlayPayouts(*profile);
    int tankManNeedAds = 0;
    int tankNeedAds = 0;
    LevelAdvance::ApplyWatchAdOffers(*profile, tankManNeedAds, tankNeedAds, 11);
    LevelAdvance::AdvanceCounters(*profile);
    MainValues::SetMv(std::move(profile));
    LevelEvents::SendMainWindow();
    AdsEvents::SendStarted("interstitial", "fuzz", 1);
    MainValues::SetMv(nullptr);
}

void CheckProfileText(std::string_view fileText) {
    ProfileFile::ReadResult read = ProfileFile::Parse(fileText, fuzzKey);
    if (!read.profile) return;
    ProfileFile::Repair(*read.profile);
    PlayCounters(*read.profile);
    const std::string saved = ProfileFile::Scramble(ProfileFile::ProfileJsonText(*read.profile), fuzzKey);
    const ProfileFile::ReadResult again = ProfileFile::Parse(saved, fuzzKey);
    if (!again.profile) {
        std::fprintf(stderr, "a saved profile does not read back: %s\n", again.error.c_str());
        std::abort();
    }
}

} // namespace

// The first byte picks the form of the rest: odd takes it as the profile's plain JSON, so that
// mutations reach the record reader; even takes it as the file's bytes as they are.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) != 0)
        CheckProfileText(ProfileFile::Scramble(rest, fuzzKey));
    else
        CheckProfileText(rest);
    return 0;
}

#if TANK_FUZZ_STANDALONE
namespace {

// A saved profile with every counter at one edge value, one seed per value.
std::vector<std::string> EdgeCounterSeeds() {
    std::vector<std::string> seeds;
    for (const char* value : edgeValues) {
        std::string json = "{";
        for (const char* key : counterKeys) json += std::string(json.size() > 1 ? "," : "") + "\"" + key + "\":" + value;
        seeds.push_back("\x01" + json + "}");
    }
    return seeds;
}

std::vector<std::string> SeedInputs() {
    auto newGame = ProfileFile::NewGame(12);
    newGame->tankMan[2]->name = "Ärger 🚀";
    newGame->tankMan[2]->perks = {HeroTankRecords::Perks::Damage};
    const std::string json = ProfileFile::ProfileJsonText(*newGame);
    std::vector<std::string> seeds = {
        "\x01" + json,
        std::string(1, '\0') + ProfileFile::Scramble(json, fuzzKey),
        std::string("\x01") + R"({"coins":777,"globalLevel":9,"tankMan":[null],"slotsState":[{"tankID":3}]})",
        std::string("\x01") + R"({"savedTanks":[],"currentTank":null,"baseCampLevelStart":-1})",
        std::string("\x00", 1),
    };
    for (std::string& seed : EdgeCounterSeeds()) seeds.push_back(std::move(seed));
    return seeds;
}

std::string Mutated(std::string input, std::mt19937& random) {
    const auto pick = [&random](std::size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    const int steps = 1 + static_cast<int>(pick(8));
    for (int i = 0; i < steps; ++i) {
        switch (pick(7)) {
        case 0: // flip a byte
            if (!input.empty()) input[pick(input.size())] = static_cast<char>(pick(256));
            break;
        case 1: // cut the tail, as a half-written file
            input.resize(pick(input.size() + 1));
            break;
        case 2: // drop a range
            if (!input.empty()) input.erase(pick(input.size()), pick(64));
            break;
        case 3: // repeat a range
            if (!input.empty()) {
                const std::size_t at = pick(input.size());
                input.insert(pick(input.size()), input.substr(at, pick(256)));
            }
            break;
        case 4: // put in a value that a field may not hold
            input.insert(pick(input.size() + 1), pick(2) == 0 ? "-99999999999" : "null");
            break;
        case 5: { // set a counter to a value at the edge of int
            const std::string key = std::string(",\"") + counterKeys[pick(std::size(counterKeys))] + "\":";
            const std::size_t close = input.rfind('}');
            if (close != std::string::npos) input.insert(close, key + edgeValues[pick(std::size(edgeValues))]);
            break;
        }
        default: // random bytes
            for (std::size_t n = pick(16); n > 0; --n) input.insert(pick(input.size() + 1), 1, static_cast<char>(pick(256)));
            break;
        }
    }
    return input;
}

void RunInput(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    long runs = 20000;
    unsigned seed = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else files.push_back(arg);
    }
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        RunInput({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    const std::vector<std::string> seeds = SeedInputs();
    for (const std::string& input : seeds) RunInput(input);
    std::mt19937 random(seed);
    for (long run = 0; run < runs; ++run) RunInput(Mutated(seeds[static_cast<std::size_t>(run) % seeds.size()], random));
    std::printf("fuzz_profile_load: %zu files and %ld generated inputs read without a fault\n", files.size(), runs);
    return 0;
}
#endif
