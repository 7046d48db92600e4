/*
 * Builds one JSON object per event and appends it, with a newline, to a text file. Both public
 * calls shape the object with Line and end in Write, which adds the time and is the one place that
 * touches the file. An event whose append fails is dropped, not kept for another try; the caller
 * learns of it from the return value.
 */
#include "game/core/services/JsonLinesEventLog.h"

#include <utility>

#include "engine/base/DataFolder.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IMonotonicClock.h"

namespace {

engine::Json Line(std::string_view service, std::string_view name, const engine::Json& parameters) {
    engine::Json line = engine::Json::object();
    line["service"] = std::string(service);
    line["name"] = std::string(name);
    line["parameters"] = parameters;
    return line;
}

} // namespace

bool JsonLinesEventLog::Append(std::string_view service, std::string_view name, const engine::Json& parameters) {
    return Write(Line(service, name, parameters));
}

bool JsonLinesEventLog::AppendWithoutConsent(std::string_view service, std::string_view name) {
    engine::Json line = Line(service, name, engine::Json::object());
    line["consent"] = false;
    return Write(std::move(line));
}

bool JsonLinesEventLog::Write(engine::Json line) {
    line["time"] = GameServices::Clock().NowSeconds();
    const std::string failure = engine::DataFolder::AppendText(fileName, engine::DumpJsonText(line) + '\n');
    if (failure.empty()) return true;
    // The flag is not cleared by a later success, so after the first report further failures show
    // only in the return value.
    if (!failureLogged) {
        engine::Debug::LogError("JsonLinesEventLog: could not append to " + engine::DataFolder::PathOf(fileName).string() + " (" +
                                failure + "); analytics events are lost");
        failureLogged = true;
    }
    return false;
}
