/*
 * Checks the periodic frame-time summary and the choice of a thread count for Mesa's software
 * renderer. Both take their inputs as arguments, a clock value in one case and a description of
 * the machine in the other, so the results depend neither on real time nor on the computer running
 * the tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/gl/FrameTimeLog.h"
#include "engine/gl/SoftwareRendererThreads.h"

using engine::gl::FrameTimeLog;
using engine::gl::SoftwareRendererThreads;

TEST(FrameTimeLogging, OneLineEveryFiveSecondsWithTheMeanAndTheWorstFrame) {
    double now = 100.0;
    FrameTimeLog log(now);
    std::vector<std::string> lines;
    // Frame 320 lands exactly on 5 s and closes the first period. Its mean is (319 * 10 + 70) /
    // 320 = 10.19, printed as 10.2. Frame 639 stops at 9.98 s.
    for (int frame = 1; frame <= 639; ++frame) {
        now += 1.0 / 64.0;                                   // exact in binary
        const double work = frame == 100 ? 0.070 : 0.010;    // one hitch of 70 ms
        if (const auto line = log.Add(work, now)) lines.push_back(*line);
    }
    ASSERT_EQ(lines.size(), 1u) << "just short of ten seconds: the second period has not ended";
    EXPECT_EQ(lines[0], "FrameTimeLog: mean 10.2 ms, worst 70.0 ms over the last 5 s (320 frames)");
    // This is frame 640, at exactly 10 s. The mean is (319 * 10 + 20) / 320 = 10.03, printed as
    // 10.0.
    const auto closing = log.Add(0.020, now + 1.0 / 64.0);
    ASSERT_TRUE(closing);
    EXPECT_EQ(*closing, "FrameTimeLog: mean 10.0 ms, worst 20.0 ms over the last 5 s (320 frames)")
        << "the hitch belongs to the first period only";
}

TEST(SoftwareRendererThreading, FourThreadsAtMostWhenUnsetAndTheDriverIsSoftware) {
    struct Case {
        std::map<std::string, std::string> env;
        bool renderNode;
        int cores;
        // An empty value means the thread count is left alone.
        std::optional<int> expected;
    };
    // Where a count is chosen it is the smaller of 4 and the number of cores. The "0" case shows
    // that the variable's value matters, not just its presence.
    const Case cases[] = {
        {{}, false, 15, 4},                                    // no GPU: Mesa draws in software
        {{}, false, 2, 2},                                     // never more threads than cores
        {{}, true, 15, std::nullopt},                          // a GPU driver ignores it
        {{{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true, 15, 4},       // software asked for
        {{{"LIBGL_ALWAYS_SOFTWARE", "0"}}, true, 15, std::nullopt},
        {{{"GALLIUM_DRIVER", "llvmpipe"}}, true, 8, 4},
        {{{"LP_NUM_THREADS", "12"}}, false, 15, std::nullopt}, // the player's own choice stays
    };
    for (const Case& c : cases) {
        const SoftwareRendererThreads::Machine machine{
            [&c](const char* name) -> const char* {
                // Answers like getenv: a null pointer for an unset name, otherwise a pointer into
                // the case's own map, which outlives the call.
                const auto found = c.env.find(name);
                return found != c.env.end() ? found->second.c_str() : nullptr;
            },
            c.renderNode, c.cores};
        EXPECT_EQ(SoftwareRendererThreads::ThreadsFor(machine), c.expected)
            << (c.env.empty() ? std::string("no variables") : c.env.begin()->first) << ", render node " << c.renderNode;
    }
    EXPECT_TRUE(SoftwareRendererThreads::IsSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_FALSE(SoftwareRendererThreads::IsSoftwareRenderer("AMD Radeon RX 6600 (radeonsi, navi23)"));
}
