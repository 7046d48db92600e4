#include "game/core/services/JsonLinesEventLog.h"

#include <filesystem>
#include <fstream>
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
    const std::filesystem::path path = engine::DataFolder::PathOf(fileName);
    if (path.empty()) return false;
    line["time"] = GameServices::Clock().NowSeconds();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << engine::DumpJsonText(line) << '\n';
    file.flush();
    if (file) return true;
    if (!failureLogged) {
        engine::Debug::LogError("JsonLinesEventLog: could not append to " + path.string() + "; analytics events are lost");
        failureLogged = true;
    }
    return false;
}
