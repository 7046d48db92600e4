/*
 * Writes app events to a JSON-lines log, turning each parameter into JSON by the type it holds.
 * Init completes inside the call, and events are logged whether or not it has run.
 */
#include "game/core/services/LocalAppEventService.h"

#include "engine/base/JsonWriter.h"

namespace {

engine::Json TypedValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> engine::Json {
            using T = std::decay_t<decltype(v)>;
            // Floats take JsonWriter's conversion; any other type in the variant must convert to
            // Json directly, or this won't compile.
            if constexpr (std::is_same_v<T, float>) return engine::JsonWriter::WriteFloat(v);
            else return engine::Json(v);
        },
        value);
}

} // namespace

void LocalAppEventService::Init(InitCompletion done, HideHandler /*onHide*/) {
    // Nothing on this machine ever covers the game, so the hide notice is never sent.
    initialized = true;
    if (done) done();
}

void LocalAppEventService::ActivateApp() {
    log.Append("app_events", "activate_app", engine::Json::object());
}

void LocalAppEventService::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParams& parameters) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : parameters) object[key] = TypedValue(value);
    // Set after the parameters, so it replaces a parameter with the same key.
    if (valueToSum) object["value_to_sum"] = engine::JsonWriter::WriteFloat(*valueToSum);
    log.Append("app_events", name, object);
}
