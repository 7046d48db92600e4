/*
 * Drives the replaceable process-wide clock by hand and checks the dates read from it: text out
 * and back, refusal of malformed text, and arithmetic at both ends of the calendar. Tests install
 * a manual clock and read it through the static Now, as other callers would. Because the clock is
 * shared state, the fixture reinstalls the system clock when a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/ManualWallClock.h"
#include "engine/base/WallClock.h"

namespace {

using engine::DateTime;
using engine::ManualWallClock;
using engine::WallClock;

// Calling value() on an empty result throws, so a mistyped date fails its test at once instead of
// being compared.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second).value();
}

// Every test leaves the system clock installed for the next.
class WallClockTest : public ::testing::Test {
protected:
    ~WallClockTest() override { WallClock::Install(nullptr); }
};

TEST_F(WallClockTest, ManualClockDrivesADateTextRoundTrip) {
    // Install hands back the clock now in use; the downcast holds because a ManualWallClock was
    // just passed in.
    auto& clock = static_cast<ManualWallClock&>(WallClock::Install(std::make_unique<ManualWallClock>(At(2024, 2, 28, 23, 59, 30))));
    EXPECT_EQ(WallClock::Now().ToText(), "02/28/2024 23:59:30");

    // Frames of 1/60 s add up to whole seconds; the leap day comes before March.
    for (int frame = 0; frame < 60 * 45; ++frame) clock.Advance(1.0 / 60.0);
    // 2700 frames of 1/60 s make 45 s, and 23:59:30 plus 45 s is 00:00:15 the next day. Each step
    // is shorter than a second, so the clock has to carry fractions from call to call.
    const std::string stored = WallClock::Now().ToText();
    EXPECT_EQ(stored, "02/29/2024 00:00:15");
    const std::optional<DateTime> read = DateTime::Parse(stored);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, WallClock::Now());
    EXPECT_EQ(WallClock::Now().SecondsSince(At(2024, 2, 28, 23, 59, 30)), 45);

    // From 29 February 2024, 366 days lead to 1 March 2025, as 2025 has no leap day. One day back
    // is therefore 28 February.
    clock.Advance(86400.0 * 366);
    EXPECT_EQ(WallClock::Now().ToText(DateTime::kSortableFormat), "2025-03-01 00:00:15");
    EXPECT_EQ(WallClock::Now().ToText("dd"), "01");
    clock.Advance(-86400.0);
    EXPECT_EQ(WallClock::Now().ToText(DateTime::kSortableFormat), "2025-02-28 00:00:15");
}

TEST_F(WallClockTest, ParseRefusesTextsThatAreNotRealDates) {
    const char* refused[] = {
        "",                      // empty
        "13/01/2024 10:00:00",   // month 13
        "02/30/2024 10:00:00",   // no 30 February
        "02/29/2023 10:00:00",   // not a leap year
        "01/01/2024 24:00:00",   // hour 24
        "01/01/2024 10:60:00",   // minute 60
        "1/01/2024 10:00:00",    // one-digit month
        "01/01/2024 10:00:00 ",  // trailing text
        "01-01-2024 10:00:00",   // wrong separators
        "01/01/0000 10:00:00",   // year 0
    };
    for (const char* text : refused) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    EXPECT_EQ(DateTime::Parse("02/29/2000 00:00:00"), At(2000, 2, 29)) << "2000 is a leap year";
    EXPECT_EQ(DateTime::Parse("2024-06-01 08:09:10", DateTime::kSortableFormat), At(2024, 6, 1, 8, 9, 10));
}

TEST_F(WallClockTest, ArithmeticStaysInsideTheCalendar) {
    const DateTime last = At(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(last.AddSeconds(3600), last) << "saturates instead of wrapping round";
    // The lower end saturates too: the first second of year 1 has nothing before it.
    EXPECT_EQ(At(1, 1, 1).AddSeconds(-1), At(1, 1, 1));
    EXPECT_EQ(At(1999, 12, 31, 23, 0, 0).AddSeconds(3600), At(2000, 1, 1));
    EXPECT_LT(At(2024, 1, 1), At(2024, 1, 1, 0, 0, 1));
    EXPECT_EQ(At(2024, 3, 1).SecondsSince(At(2024, 2, 1)), 29 * 86400);
}

TEST_F(WallClockTest, SystemClockIsBackAfterInstallingNothing) {
    WallClock::Install(std::make_unique<ManualWallClock>(At(2001, 1, 1)));
    WallClock::Install(nullptr);
    // The manual clock stood at 2001, so a time after 2020 shows that it is no longer the one
    // being read.
    EXPECT_GT(WallClock::Now(), At(2020, 1, 1));
}

} // namespace
