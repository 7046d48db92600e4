#include "game/core/level/OfflineTime.h"

#include <cstdio>

#include "engine/base/PlayerPrefs.h"

void OfflineTime::Save() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const bool known = localtime_r(&now, &local) != nullptr;
    if (known) engine::PlayerPrefs::SetString(lastOnlineTimeKey, Format(local));
    engine::PlayerPrefs::SetInt(onlineCheckKey, 0);
    engine::PlayerPrefs::Save();
}

std::string OfflineTime::Format(const std::tm& localTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_year + 1900, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return text;
}
