#include "game/core/services/JsonLinesEventLog.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IMonotonicClock.h"

bool JsonLinesEventLog::Append(std::string_view service, std::string_view name, const engine::Json& parameters) {
    engine::Json line = engine::Json::object();
    line["service"] = std::string(service);
    line["name"] = std::string(name);
    line["parameters"] = parameters;
    line["time"] = GameServices::Clock().NowSeconds();
    const std::string failure = engine::DataFolder::AppendText(fileName, engine::DumpJsonText(line) + '\n');
    if (failure.empty()) return true;
    if (!failureLogged) {
        engine::Debug::LogError("JsonLinesEventLog: could not append to " + engine::DataFolder::PathOf(fileName).string() + " (" +
                                failure + "); analytics events are lost");
        failureLogged = true;
    }
    return false;
}
