/*
 * Flattens an event's parameters into name and text pairs, keeping their order.
 */
#include "game/core/services/RecordingEventAnalyticsService.h"

#include "engine/base/JsonTypes.h"

std::vector<std::pair<std::string, std::string>> RecordingEventAnalyticsService::Texts(const Event& event) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const EventParameter& p : event.parameters) {
        // Strings are taken as they are, because dump would put quotes around them.
        if (const auto* s = std::get_if<std::string>(&p.value)) texts.emplace_back(p.name, *s);
        else std::visit([&](const auto& v) { texts.emplace_back(p.name, engine::Json(v).dump()); }, p.value);
    }
    return texts;
}
