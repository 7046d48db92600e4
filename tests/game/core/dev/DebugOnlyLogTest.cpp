#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/dev/MyDebug.h"

// Both helpers write ordinary lines, so a developer note through LogError never opens the log
// console's error pop-up (which stops the game clock). Release builds write neither.
TEST(DebugOnlyLog, BothHelpersWriteOrdinaryLines) {
    std::vector<std::pair<std::string, engine::LogType>> lines;
    engine::Debug::SetStderrEnabled(false);
    const std::uint64_t id = engine::Debug::Subscribe(
        [&lines](const std::string& message, const std::string&, engine::LogType type) { lines.emplace_back(message, type); });
    MyDebug::Log("note");
    MyDebug::LogError("other note");
    engine::Debug::Unsubscribe(id);
    engine::Debug::SetStderrEnabled(true);
#ifdef NDEBUG
    EXPECT_TRUE(lines.empty());
#else
    const std::vector<std::pair<std::string, engine::LogType>> expected{{"note", engine::LogType::Log}, {"other note", engine::LogType::Log}};
    EXPECT_EQ(lines, expected);
#endif
}
