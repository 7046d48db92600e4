#pragma once
#include <optional>
#include <string>

// Whether the rate-us window opens at the next level start, as the level screens decide it;
// the level advance asks beforehand so that no interstitial comes right before the window.
// The state lives in the settings store: "IsRated" once the player rated, "RateUsShownDate"
// the day of the month ("dd") the window last opened.
class RateUsRule {
public:
    static constexpr const char* isRatedKey = "IsRated";
    static constexpr const char* shownDateKey = "RateUsShownDate";

    // From the settings store and today's date.
    [[nodiscard]] static bool WillShow(int globalLevel, int lvlCountForRateUs);
    // `shownDate` empty when the key is absent; `today` the day of the month as "dd".
    [[nodiscard]] static bool WillShow(bool isRated, const std::optional<std::string>& shownDate, const std::string& today,
                                       int globalLevel, int lvlCountForRateUs);
    // Today's day of the month in local time, two digits.
    [[nodiscard]] static std::string TodayDayOfMonth();
};
