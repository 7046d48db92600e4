/*
 * Turns calendar dates into a count of seconds since 0001-01-01 00:00:00 and back, and reads and
 * writes them as text. Every value is built at zero, through FromParts or through AddSeconds,
 * which keep the count between 0 and kLastSecond; the getters rely on that when they divide.
 * ToText and Parse walk a pattern with the same token lookup, and Parse leaves the range checks to
 * FromParts.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March here, so a leap day falls at the end of its year and shifts no
    // later month. 2024-02-29 belongs to year 2023 as day 365, and 2024-03-01 is day 0 of 2024,
    // which gives 19783.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years.
constexpr Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(z - era * 146097);
    // The corrections take out leap days so that dividing by 365 gives the right year. On the last
    // day of a 400-year era, 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term
    // it would give 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months run from 0 for March to 11 for February, so day 365 gives 11, which becomes 29
    // February of the next calendar year.
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp + (mp < 10 ? 3 : -9);
    const auto year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

constexpr std::int64_t kEpochDays = DaysFromCivil(kFirstYear, 1, 1);
// The + 1 counts 31 December itself, and the - 1 steps back from the following midnight to
// 23:59:59.
constexpr std::int64_t kLastSecond = (DaysFromCivil(kLastYear, 12, 31) - kEpochDays + 1) * kSecondsPerDay - 1;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// The pattern tokens; each stands for one part of the date.
enum class Part { Year, Month, Day, Hour, Minute, Second };

struct Token {
    std::string_view text;
    Part part;
    int digits;
};

constexpr std::array<Token, 6> kTokens{{
    {"yyyy", Part::Year, 4},
    {"MM", Part::Month, 2},
    {"dd", Part::Day, 2},
    {"HH", Part::Hour, 2},
    {"mm", Part::Minute, 2},
    {"ss", Part::Second, 2},
}};

// Case matters: MM is the month and mm the minute. Near the end of the pattern substr returns a
// shorter piece, which matches no token; `at` must not exceed the pattern's size, or substr
// throws.
const Token* TokenAt(std::string_view format, std::size_t at) {
    for (const Token& token : kTokens) {
        if (format.substr(at, token.text.size()) == token.text) return &token;
    }
    return nullptr;
}

} // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
    // The month has to be checked before this, because DaysInMonth uses it as an array index.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

// seconds_ is never negative, so the division rounds down to whole days since year 1; kEpochDays
// then shifts them to the 1970 count CivilFromDays expects.
int DateTime::year() const { return CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).year; }

int DateTime::month() const { return CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).month; }

int DateTime::day() const { return CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).day; }

int DateTime::hour() const { return static_cast<int>(seconds_ % kSecondsPerDay / 3600); }

int DateTime::minute() const { return static_cast<int>(seconds_ % 3600 / 60); }

int DateTime::second() const { return static_cast<int>(seconds_ % 60); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Saturates rather than overflows: a corrupt stored offset must not wrap round to a valid date.
    const std::int64_t room = seconds >= 0 ? kLastSecond - seconds_ : -seconds_;
    // Limiting the step before adding keeps the sum from overflowing. At 10 seconds, a step of -50
    // has a room of -10, so the result is 0.
    const std::int64_t moved = seconds >= 0 ? std::min(seconds, room) : std::max(seconds, room);
    return DateTime(seconds_ + moved);
}

std::string DateTime::ToText(std::string_view format) const {
    const Civil date = CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays);
    // The order must match the enumerators of Part, which index this array.
    const int parts[] = {date.year, date.month, date.day, hour(), minute(), second()};
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        const Token* token = TokenAt(format, i);
        if (token == nullptr) {
            text += format[i++];
            continue;
        }
        std::string digits = std::to_string(parts[static_cast<int>(token->part)]);
        // Pads on the left, so year 33 under yyyy becomes 0033.
        if (digits.size() < static_cast<std::size_t>(token->digits)) digits.insert(0, token->digits - digits.size(), '0');
        text += digits;
        i += token->text.size();
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    // Parts the pattern doesn't mention keep these values, so a time-only pattern gives a time on
    // 0001-01-01. A token that appears twice keeps its last value.
    int parts[] = {kFirstYear, 1, 1, 0, 0, 0};
    std::size_t at = 0;
    for (std::size_t i = 0; i < format.size();) {
        const Token* token = TokenAt(format, i);
        if (token == nullptr) {
            if (at >= text.size() || text[at] != format[i]) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        int value = 0;
        for (int d = 0; d < token->digits; ++d, ++at) {
            // Every digit of the token's width is required: "5/1/2024" fails under MM/dd/yyyy
            // because '/' stands where a second digit is due.
            if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
            value = value * 10 + (text[at] - '0');
        }
        parts[static_cast<int>(token->part)] = value;
        i += token->text.size();
    }
    if (at != text.size()) return std::nullopt;
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

} // namespace engine
