#include "game/core/services/LocalEventAnalyticsService.h"

#include "engine/base/JsonTypes.h"

void LocalEventAnalyticsService::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    engine::Json object = engine::Json::object();
    for (const EventParameter& p : parameters) {
        std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
    }
    log.Append("event_analytics", name, object);
}
