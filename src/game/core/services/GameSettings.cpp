/*
 * Turns the settings file into typed optional values plus a list of faults, and keeps the loaded
 * result per world. Read does the work without touching the current settings; Load logs its faults
 * and stores its settings, while the content check reports the same faults as one error. Each way
 * out of Read passes through CheckXorKey, so an unset or out-of-range key is a fault even when the
 * file could not be read.
 */
#include "game/core/services/GameSettings.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WholeFile.h"
#include "engine/core/WorldLocal.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentValidator.h"

namespace {

constexpr int smallestXorKey = 1; // 0 would leave the profile file as plain JSON
constexpr int largestXorKey = 255;

// Each world loads its own; a new one starts with every setting unset.
GameSettings& CurrentSettings() { return engine::WorldLocal<GameSettings>(); }

// The parser quotes the text it choked on, which may be part of a key.
std::string WithoutQuotedInput(std::string message) {
    // Cuts from the marker to the end, so "bad token; last read: 'ab'" becomes "bad token"; a
    // message without the marker passes whole.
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
        // Reading into a copy leaves value as it was when the read fails, whatever was written to
        // the copy by then.
        T read = value;
        if (reader.ReadField(in, name, read))
            value = std::move(read);
        else
            faults.push_back(reader.Error());
    }
};

// A settings file is a few lines; a file far larger is not one.
constexpr std::uintmax_t maxFileBytes = 1u << 20;

// A key of the wrong kind gives two faults: the reader's own, then the "no saveXorKey" one,
// because the failed read left it unset.
void CheckXorKey(GameSettings::FileRead& read) {
    if (!read.settings.saveXorKey)
        read.faults.emplace_back("no saveXorKey; the player profile can be neither read nor saved");
    else if (!read.settings.SaveXorKey())
        read.faults.emplace_back("saveXorKey must be a whole number from 1 to 255; the player profile can be neither read nor saved");
}

} // namespace

GameSettings::FileRead GameSettings::Read(const std::filesystem::path& path) {
    FileRead read;
    const engine::FileRead file = engine::ReadWholeFileOrError(path, maxFileBytes);
    if (!file.ok()) {
        read.faults.push_back("cannot read the file (" + file.error + "); every setting is unset");
        CheckXorKey(read);
        return read;
    }
    const engine::JsonParseResult parsed = engine::ParseJsonText(file.bytes);
    if (!parsed.ok || !parsed.json.is_object()) {
        const std::string why = parsed.ok ? "not a JSON object" : WithoutQuotedInput(parsed.error);
        read.faults.push_back(why + "; every setting is unset");
        CheckXorKey(read);
        return read;
    }
    EachSettingReader reader{parsed.json, {}};
    read.settings.VisitFields(reader);
    for (const std::string& fault : reader.faults) read.faults.push_back(fault + "; that setting is unset");
    CheckXorKey(read);
    return read;
}

bool GameSettings::Load(const std::filesystem::path& path) {
    FileRead read = Read(path);
    for (const std::string& fault : read.faults) engine::Debug::LogError("GameSettings: " + path.string() + ": " + fault);
    // Runs even after a failed read, so settings from an earlier Load are dropped, not kept. Only
    // the settings member is moved from, so faults can still be tested below.
    CurrentSettings() = std::move(read.settings);
    return read.faults.empty();
}

const GameSettings& GameSettings::Current() { return CurrentSettings(); }

void GameSettings::RegisterContentCheck() {
    engine::ContentValidator::RegisterFileCheck(contentFile, [](std::string_view name) {
        const FileRead read = Read(engine::ContentFolder::PathOf(name));
        if (read.faults.empty()) return engine::ContentLoadResult{};
        std::string faults;
        for (const std::string& fault : read.faults) faults += (faults.empty() ? "" : "; ") + fault;
        return engine::ContentLoadResult::Failure(engine::ContentError{std::string(name), "", "", faults});
    });
}

std::optional<std::uint8_t> GameSettings::SaveXorKey() const {
    // The range is tested on the int, before the cast: 256 would otherwise be cut to 0 and 257 to
    // 1.
    if (!saveXorKey || *saveXorKey < smallestXorKey || *saveXorKey > largestXorKey) return std::nullopt;
    return static_cast<std::uint8_t>(*saveXorKey);
}
