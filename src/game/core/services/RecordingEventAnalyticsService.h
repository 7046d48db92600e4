#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/services/IEventAnalyticsService.h"

// Test double: keeps every event with its parameters.
class RecordingEventAnalyticsService final : public IEventAnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<EventParameter> parameters;
    };

    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override {
        events.push_back(Event{std::string(name), parameters});
    }
    void SetConsent(bool granted) override { consents.push_back(granted); }

    // The events' parameters as (name, text) pairs; numbers in their JSON form.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> Texts(const Event& event);

    std::vector<Event> events;
    std::vector<bool> consents; // every answer passed on, in order
};
