#include "game/core/services/GameSettings.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/core/WorldLocal.h"

namespace {

constexpr int smallestXorKey = 1; // 0 would leave the profile file as plain JSON
constexpr int largestXorKey = 255;

// Each world loads its own; a new one starts with every setting unset.
GameSettings& CurrentSettings() { return engine::WorldLocal<GameSettings>(); }

// The parser quotes the text it choked on, which may be part of a key.
std::string WithoutQuotedInput(std::string message) {
    const std::size_t quoted = message.find("; last read");
    if (quoted != std::string::npos) message.resize(quoted);
    return message;
}

// Reads each setting on its own, so one bad entry does not unset the others.
struct EachSettingReader {
    const engine::Json& in;
    std::vector<std::string> faults;

    template <class T> void Field(const char* name, T& value) {
        engine::JsonReader reader;
        T read = value;
        if (reader.ReadField(in, name, read))
            value = std::move(read);
        else
            faults.push_back(reader.Error());
    }
};

void LogFault(const std::filesystem::path& path, std::string_view fault) {
    engine::Debug::LogError("GameSettings: " + path.string() + ": " + std::string(fault));
}

bool CheckXorKey(const std::filesystem::path& path, const GameSettings& settings) {
    if (!settings.saveXorKey) {
        LogFault(path, "no saveXorKey; the player profile can be neither read nor saved");
        return false;
    }
    if (settings.SaveXorKey()) return true;
    LogFault(path, "saveXorKey must be a whole number from 1 to 255; the player profile can be neither read nor saved");
    return false;
}

} // namespace

bool GameSettings::Load(const std::filesystem::path& path) {
    GameSettings& current = CurrentSettings();
    current = GameSettings();
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        LogFault(path, "cannot read the file; every setting is unset");
        CheckXorKey(path, current);
        return false;
    }
    const engine::JsonParseResult parsed = engine::ParseJsonText(*text);
    if (!parsed.ok || !parsed.json.is_object()) {
        const std::string why = parsed.ok ? "not a JSON object" : WithoutQuotedInput(parsed.error);
        LogFault(path, why + "; every setting is unset");
        CheckXorKey(path, current);
        return false;
    }
    GameSettings loaded;
    EachSettingReader reader{parsed.json, {}};
    loaded.VisitFields(reader);
    for (const std::string& fault : reader.faults) LogFault(path, fault + "; that setting is unset");
    current = std::move(loaded);
    const bool keyOk = CheckXorKey(path, current);
    return reader.faults.empty() && keyOk;
}

const GameSettings& GameSettings::Current() { return CurrentSettings(); }

std::optional<std::uint8_t> GameSettings::SaveXorKey() const {
    if (!saveXorKey || *saveXorKey < smallestXorKey || *saveXorKey > largestXorKey) return std::nullopt;
    return static_cast<std::uint8_t>(*saveXorKey);
}
