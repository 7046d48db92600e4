#include "game/core/level/RateUsRule.h"

#include "engine/base/PlayerPrefs.h"
#include "engine/base/WallClock.h"

namespace {

constexpr int firstAskLevel = 9;    // the first window comes on leaving this level
constexpr int repeatFromLevel = 10; // from here on, at most once a day of the month

} // namespace

bool RateUsRule::WillShow(int globalLevel, int lvlCountForRateUs) {
    using engine::PlayerPrefs;
    std::optional<std::string> shownDate;
    if (PlayerPrefs::HasKey(shownDateKey)) shownDate = PlayerPrefs::GetString(shownDateKey);
    return WillShow(PlayerPrefs::HasKey(isRatedKey), shownDate, TodayDayOfMonth(), globalLevel, lvlCountForRateUs);
}

bool RateUsRule::WillShow(bool isRated, const std::optional<std::string>& shownDate, const std::string& today, int globalLevel,
                          int lvlCountForRateUs) {
    if (isRated) return false;
    if (!shownDate && globalLevel == firstAskLevel) return true;
    return shownDate.value_or("") != today && globalLevel >= repeatFromLevel && lvlCountForRateUs > 0;
}

std::string RateUsRule::TodayDayOfMonth() { return engine::WallClock::Now().ToText("dd"); }
