#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time to the second, as the device's clock shows it: no time zone,
// years 1 to 9999. Offline bonuses, base timers and the world map's clock subtract two of these,
// so they compare and subtract as plain seconds.
//
// Text forms are patterns of the tokens yyyy (four-digit year), MM, dd, HH (00..23), mm and ss
// (two digits each); every other character stands for itself.
class DateTime {
public:
    // The form the game stores dates in: the same on every device, whatever its language.
    static constexpr std::string_view kGeneralFormat = "MM/dd/yyyy HH:mm:ss";
    // The form of the command line and the logs; it sorts as text.
    static constexpr std::string_view kSortableFormat = "yyyy-MM-dd HH:mm:ss";

    // 0001-01-01 00:00:00.
    DateTime() = default;

    // Null for a day that does not exist (30 February) or a part out of range.
    [[nodiscard]] static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                           int second = 0);

    // Parts
    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;  // 1..12
    [[nodiscard]] int day() const;    // 1..31
    [[nodiscard]] int hour() const;   // 0..23
    [[nodiscard]] int minute() const;
    [[nodiscard]] int second() const;

    // Arithmetic: clamped to the years 1..9999.
    [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const;
    // Seconds from `earlier` to this date; negative when `earlier` is later.
    [[nodiscard]] std::int64_t SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }
    friend auto operator<=>(DateTime a, DateTime b) = default;

    // Text
    [[nodiscard]] std::string ToText(std::string_view format = kGeneralFormat) const;
    // Null unless the whole text matches the pattern and names a real date and time.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text, std::string_view format = kGeneralFormat);

private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

    std::int64_t seconds_ = 0; // since 0001-01-01 00:00:00
};

} // namespace engine
