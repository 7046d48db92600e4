/*
 * Queues reported events in memory and drains the queue to the log while sending is on; only the
 * first Activate takes effect.
 */
#include "game/core/services/LocalJsonAnalyticsService.h"

#include "engine/base/Log.h"

void LocalJsonAnalyticsService::Activate(const JsonAnalyticsConfig& config) {
    if (activated) return;
    activated = true;
    sendingEnabled = config.dataSendingEnabled;
    if (config.logs) engine::Debug::Log(std::string("LocalJsonAnalyticsService: activated, sending ") + (sendingEnabled ? "on" : "off"));
}

void LocalJsonAnalyticsService::ReportEvent(std::string_view name, std::string_view jsonText) {
    if (!activated) {
        engine::Debug::LogWarning("LocalJsonAnalyticsService: \"" + std::string(name) + "\" reported before activation; dropped");
        return;
    }
    buffer.emplace_back(std::string(name), std::string(jsonText));
    // Also writes events buffered earlier, since switching sending on does not flush them by
    // itself.
    if (sendingEnabled) SendEventsBuffer();
}

void LocalJsonAnalyticsService::SendEventsBuffer() {
    if (!sendingEnabled) return;
    // Json(text) makes a JSON string; the text is not parsed.
    for (const auto& [name, text] : std::exchange(buffer, {})) log.Append("json_analytics", name, engine::Json(text));
}
