/*
 * Sends numbers through JSON text and back and checks that nothing is lost or silently changed.
 * The Numbers struct has a field for each numeric type under test; floats are compared by their
 * bits, integers at the ends of their ranges, and failed reads by their exact error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"

namespace {

// The order given to ENGINE_FIELDS is the order of the keys in the written text, which the tests
// compare literally.
struct Numbers {
    float f = 0.0f;
    double d = 0.0;
    int i = 0;
    std::int64_t big = 0;
    std::uint64_t ubig = 0;
    ENGINE_FIELDS(Numbers, f, d, i, big, ubig)
};

// Comparing bits tells -0.0f from 0.0f, which == treats as equal.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float ThroughText(float value) {
    Numbers numbers;
    numbers.f = value;
    Numbers copy;
    // Starts from a value other than the default 0, so a reader that skipped the field could not
    // pass for one that read 0.
    copy.f = 123.0f;
    const auto result = engine::ReadJsonText(engine::WriteJsonText(numbers), copy);
    EXPECT_TRUE(result.ok) << result.error;
    return copy.f;
}

TEST(JsonNumbers, FloatsReadBackBitIdentical) {
    // 7.038531e-26 is a float whose shortest text rounds to the neighbouring float when read as a
    // double first: the writer must notice.
    const float samples[] = {0.05f, 0.1f, 1.0f / 3.0f, -0.0f, 7.038531e-26f, -7.038531e-26f,
                             std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                             16777217.0f, 1e-45f};
    for (const float value : samples) EXPECT_EQ(Bits(ThroughText(value)), Bits(value)) << value;

    // The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
    std::mt19937 bitsSource(20240612);
    for (int n = 0; n < 20000; ++n) {
        const std::uint32_t bits = bitsSource();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaN are written as null and cannot come back, so they are left out.
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(Bits(ThroughText(value)), bits) << value;
    }
}

TEST(JsonNumbers, FloatsAreWrittenInTheirShortestForm) {
    Numbers numbers;
    numbers.f = 0.05f;
    numbers.d = 0.1;
    EXPECT_EQ(engine::WriteJsonText(numbers), R"({"f":0.05,"d":0.1,"i":0,"big":0,"ubig":0})");
}

TEST(JsonNumbers, IntegersTruncateFractionsAndKeepTheirFullRange) {
    Numbers numbers;
    ASSERT_TRUE(engine::ReadJsonText(R"({"i": 2.9})", numbers).ok);
    // Fractions are cut towards zero: -2.9 below becomes -2, not -3.
    EXPECT_EQ(numbers.i, 2);
    ASSERT_TRUE(engine::ReadJsonText(R"({"i": -2.9})", numbers).ok);
    EXPECT_EQ(numbers.i, -2);

    // Both values need more than the 53 bits of a double, so they must be parsed as integers. The
    // text has no "i", which keeps its -2 from the read before.
    const auto extremes = engine::ReadJsonText(R"({"big": -9223372036854775808, "ubig": 18446744073709551615})", numbers);
    ASSERT_TRUE(extremes.ok) << extremes.error;
    EXPECT_EQ(numbers.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(numbers.ubig, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(engine::WriteJsonText(numbers), R"({"f":0.0,"d":0.0,"i":-2,"big":-9223372036854775808,"ubig":18446744073709551615})");

    EXPECT_EQ(engine::ReadJsonText(R"({"ubig": -1})", numbers).error, "ubig: number out of range");
    // 2147483648 is one more than the largest 32-bit int.
    EXPECT_EQ(engine::ReadJsonText(R"({"i": 2147483648})", numbers).error, "i: number out of range");
    EXPECT_EQ(engine::ReadJsonText(R"({"big": 1e19})", numbers).error, "big: number out of range");
}

TEST(JsonNumbers, NonFiniteFloatsAreWrittenAsNullAndReportedOnRead) {
    Numbers numbers;
    numbers.f = std::numeric_limits<float>::quiet_NaN();
    const std::string text = engine::WriteJsonText(numbers);
    // rfind with position 0 can match only at the start, so this tests the prefix alone.
    EXPECT_EQ(text.rfind(R"({"f":null,)", 0), 0u) << text;

    Numbers copy;
    // Null is not taken as 0: the loss of the value shows up as an error on reading.
    EXPECT_EQ(engine::ReadJsonText(text, copy).error, "f: expected number");
}

} // namespace
