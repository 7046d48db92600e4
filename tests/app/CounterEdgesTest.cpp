#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameApp.h"
#include "app/scenarios/GameScenarios.h"
#include "engine/base/TempDataFolder.h"
#include "engine/base/WallClock.h"
#include "engine/core/SimulatedWallClock.h"
#include "engine/data/ContentFolder.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameSettings.h"

namespace {

// The profile's int fields, by name, straight from its field declaration: a field added later is
// swept too.
struct IntFieldNames {
    std::vector<std::string> names;
    template <class T> void Field(const char* name, const T&) {
        if constexpr (std::is_same_v<T, int>) names.emplace_back(name);
    }
};

struct IntFieldAccess {
    std::string_view name;
    int* field = nullptr;
    template <class T> void Field(const char* fieldName, T& value) {
        if constexpr (std::is_same_v<T, int>) {
            if (name == fieldName) field = &value;
        }
    }
};

int& IntField(MainValues& profile, std::string_view name) {
    IntFieldAccess access{name};
    profile.VisitFields(access);
    return *access.field;
}

struct Edge {
    std::string field;
    int value;
};

std::vector<Edge> Edges() {
    IntFieldNames fields;
    MainValues{}.VisitFields(fields);
    std::vector<Edge> edges;
    for (const std::string& name : fields.names) {
        for (const int value : {INT_MAX, INT_MIN, -1}) edges.push_back(Edge{name, value});
    }
    return edges;
}

std::string EdgeName(const testing::TestParamInfo<Edge>& info) {
    const int value = info.param.value;
    return info.param.field + (value == INT_MAX ? "_max" : value == INT_MIN ? "_min" : "_minus1");
}

// A profile a player edited: every int counter of it in turn at an edge of int, played through a
// level's defeat, rewarded continue, win and payout, a second defeat and its restart with the
// consolation, and the multiplier wheel (reward_and_defeat_loop, with its payment checks off as
// the sums saturate). Under the sanitizer build any overflow on the way aborts the run; in every
// build the counter on disk afterwards may have saturated or been reset, but never wrapped round.
class CounterEdges : public TempDataFolder, public testing::WithParamInterface<Edge> {};

TEST_P(CounterEdges, ALevelsWinAndLossLeaveTheCounterUnwrapped) {
    const Edge edge = GetParam();
    const std::filesystem::path content = std::filesystem::path(TANK_SOURCE_DIR) / "content";
    engine::ContentFolder::SetRoot(content);
    engine::WallClock::Install(std::make_unique<engine::SimulatedWallClock>(*engine::DateTime::FromParts(2024, 3, 12, 10, 15, 0)));
    const GameSettings::FileRead settings = GameSettings::Read(content / GameSettings::contentFile);
    ASSERT_TRUE(settings.settings.SaveXorKey().has_value());
    const ProfileFile file(settings.settings.SaveXorKey());

    Scenario loop = RewardAndDefeatLoopScenario(false);
    loop.maxSeconds = 60.0f; // the loop takes about 30 s; a counter that stops it early ends the row sooner
    const auto prepare = loop.prepare;
    loop.prepare = [prepare, edge, &file](const std::filesystem::path& folder) {
        if (prepare) prepare(folder);
        const std::unique_ptr<MainValues> profile = ProfileFile::NewGame(MainValues{}.saveVer);
        IntField(*profile, edge.field) = edge.value;
        ASSERT_TRUE(file.Write(*profile));
    };
    AppOptions options;
    options.headless = true;
    options.seed = 1;
    const ScenarioPlay play = PlayScenario(loop, options, root);
    EXPECT_FALSE(play.sceneError) << *play.sceneError;
    engine::WallClock::Install(nullptr);

    ProfileFile::ReadResult saved = file.Read();
    ASSERT_NE(saved.profile, nullptr) << saved.error;
    const std::int64_t after = IntField(*saved.profile, edge.field);
    const std::int64_t before = edge.value;
    constexpr std::int64_t far = 100'000'000; // more than the loop pays, far less than a wrap's 4e9
    EXPECT_TRUE(after - before <= far && before - after <= far || (after <= far && after >= -far))
        << edge.field << " went from " << before << " to " << after;
}

INSTANTIATE_TEST_SUITE_P(EveryIntCounter, CounterEdges, testing::ValuesIn(Edges()), EdgeName);

} // namespace
