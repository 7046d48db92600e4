/*
 * Turns each event into one log append and reads the stored consent again on every call, so a
 * SetConsent answer applies from the next event on.
 */
#include "game/core/services/LocalEventAnalyticsService.h"

#include "engine/base/JsonTypes.h"
#include "engine/base/PlayerPrefs.h"

void LocalEventAnalyticsService::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    if (engine::PlayerPrefs::GetInt(consentKey, 1) == 0) {
        log.AppendWithoutConsent("event_analytics", name);
        return;
    }
    engine::Json object = engine::Json::object();
    for (const EventParameter& p : parameters) {
        // Assigning through visit keeps the parameter's own type in the JSON; a repeated name
        // overwrites the earlier value.
        std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
    }
    log.Append("event_analytics", name, object);
}

void LocalEventAnalyticsService::SetConsent(bool granted) {
    engine::PlayerPrefs::SetInt(consentKey, granted ? 1 : 0);
    engine::PlayerPrefs::Save();
}
