#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

struct NumberCase {
    const char* option;
    const char* text;
    bool accepted;
};

// Every numeric option reads one grammar: an optional minus, digits and, for a length of time, a
// fraction. What the C library would also take (hex, exponents, signs, spaces, nan) is refused
// the same way on every option, whichever side the stray character is on.
TEST(CommandLineNumbers, EveryNumericOptionReadsOneDecimalGrammar) {
    const NumberCase cases[] = {
        {"--seconds", "5", true},      {"--seconds", "0.5", true},   {"--seconds", "35791394", true}, {"--seconds", "0", true},
        {"--seconds", "0x10", false},  {"--seconds", "1e-400", false}, {"--seconds", "1e3", false},  {"--seconds", " 5", false},
        {"--seconds", "5 ", false},    {"--seconds", "+5", false},   {"--seconds", "5.", false},      {"--seconds", ".5", false},
        {"--seconds", "nan", false},   {"--seconds", "-1", false},   {"--seconds", "", false},        {"--seconds", "5\n", false},
        {"--frames", "120", true},     {"--frames", "0x10", false},  {"--frames", " 5", false},       {"--frames", "5 ", false},
        {"--frames", "+5", false},     {"--frames", "1.5", false},   {"--frames", "1e2", false},
        {"--level", "3", true},        {"--level", "0x3", false},    {"--level", " 3", false},        {"--level", "3 ", false},
        {"--seed", "-7", true},        {"--seed", "1234", true},     {"--seed", "0x10", false},       {"--seed", " 5", false},
        {"--seed", "5 ", false},       {"--seed", "+5", false},      {"--seed", "99999999999", false},
    };
    for (const NumberCase& c : cases) {
        const ParsedOptions parsed = ParseAppOptions({"--headless", c.option, c.text});
        EXPECT_EQ(parsed.error.empty(), c.accepted) << c.option << " '" << c.text << "': " << parsed.error;
    }
}

TEST(CommandLineNumbers, AcceptedNumbersKeepTheirValue) {
    const ParsedOptions parsed = ParseAppOptions({"--headless", "--seconds", "2.25", "--frames", "007", "--seed", "-12"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_DOUBLE_EQ(parsed.options.seconds, 2.25);
    EXPECT_EQ(parsed.options.frames, 7);
    EXPECT_EQ(parsed.options.seed, -12);
}

} // namespace
