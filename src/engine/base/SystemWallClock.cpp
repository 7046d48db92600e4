#include "engine/base/SystemWallClock.h"

#include <ctime>

namespace engine {

DateTime SystemWallClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a readable time zone the universal time is the best guess of the local one.
    if (localtime_r(&now, &local) == nullptr && gmtime_r(&now, &local) == nullptr) return DateTime();
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               // A leap second reads as the second before it.
                               local.tm_sec > 59 ? 59 : local.tm_sec)
        .value_or(DateTime());
}

} // namespace engine
