/*
 * Sets both keys first and flushes once, so the stored time and the cleared check belong together.
 */
#include "game/core/level/OfflineTime.h"

#include "engine/base/DateTime.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/WallClock.h"

void OfflineTime::Save() {
    engine::PlayerPrefs::SetString(lastOnlineTimeKey, engine::WallClock::Now().ToText(engine::DateTime::kGeneralFormat));
    engine::PlayerPrefs::SetInt(onlineCheckKey, 0);
    engine::PlayerPrefs::Save();
}
