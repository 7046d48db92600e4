#include "engine/base/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <variant>

#include "engine/base/DataFolder.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using PrefValue = std::variant<int, float, std::string>;

// The file keeps one section per type, so 1.0f reads back as a float and not as the int 1.
struct PrefsFile {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    ENGINE_FIELDS(PrefsFile, ints, floats, strings)
};

struct PrefsState {
    std::map<std::string, PrefValue, std::less<>> values;
    bool loaded = false;
    bool dirty = false;             // changed since the last load or save
    std::string keptFile;           // why the file could not be read; while set it is never written over
    std::uint64_t saves = 0;        // snapshots handed to the data folder so far
    std::uint64_t rootVersion = 0;  // DataFolder::RootVersion() the values were loaded from
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// A corrupt file is kept for inspection under a name that no earlier one already took.
void SetAside(std::string_view reason) {
    const std::string base = std::string(PlayerPrefs::FileName) + ".corrupt";
    std::string aside = base;
    for (int n = 2; DataFolder::Exists(aside) && n < 100; ++n) aside = base + "." + std::to_string(n);
    const std::string path = DataFolder::PathOf(PlayerPrefs::FileName).string();
    if (DataFolder::Move(PlayerPrefs::FileName, aside)) {
        Debug::LogError("PlayerPrefs: settings file " + path + " is corrupt (" + std::string(reason) + "); moved it to " +
                        aside + " and started with empty settings");
    } else {
        Debug::LogError("PlayerPrefs: settings file " + path + " is corrupt (" + std::string(reason) +
                        ") and could not be moved aside; started with empty settings");
    }
}

// The file may be whole; it is left for a later start that can read it.
void KeepUnread(PrefsState& state, const std::string& why) {
    state.keptFile = why;
    Debug::LogError("PlayerPrefs: settings file " + DataFolder::PathOf(PlayerPrefs::FileName).string() + " cannot be read (" +
                    why + "); it is left as it is, and this session starts with empty settings that are not saved");
}

void FillFrom(const PrefsFile& file, PrefsState& state) {
    for (const auto& [key, value] : file.ints) state.values.insert_or_assign(key, value);
    for (const auto& [key, value] : file.floats) state.values.insert_or_assign(key, value);
    for (const auto& [key, value] : file.strings) state.values.insert_or_assign(key, value);
}

void Load(PrefsState& state) {
    state.values.clear();
    state.dirty = false;
    ++state.saves; // what earlier snapshots hear back no longer concerns these values
    state.loaded = true;
    state.rootVersion = DataFolder::RootVersion();
    state.keptFile.clear();
    if (!DataFolder::Exists(PlayerPrefs::FileName)) return;
    const FileRead read = DataFolder::Read(PlayerPrefs::FileName, PlayerPrefs::maxFileBytes);
    if (read.outcome == FileReadOutcome::TooLarge) {
        SetAside(read.error);
        return;
    }
    if (!read.ok()) {
        KeepUnread(state, read.error);
        return;
    }
    PrefsFile file;
    const JsonReadResult result = ReadJsonText(read.bytes, file);
    if (!result.ok) {
        SetAside(result.error);
        return;
    }
    FillFrom(file, state);
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (state.loaded && state.rootVersion == DataFolder::RootVersion()) return state;
    if (state.loaded && state.dirty)
        Debug::LogWarning("PlayerPrefs: the data folder changed before unsaved settings were saved; they are dropped");
    Load(state);
    return state;
}

template <class T> T Get(std::string_view key, T defaultValue) {
    const PrefsState& state = Loaded();
    const auto it = state.values.find(key);
    if (it == state.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void Set(std::string_view key, PrefValue value) {
    PrefsState& state = Loaded();
    const auto it = state.values.find(key);
    if (it != state.values.end() && it->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.dirty = true;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Debug::LogError("PlayerPrefs: refused non-finite value for \"" + std::string(key) + "\"; the key keeps its value");
        return;
    }
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const PrefsState& state = Loaded();
    return state.values.find(key) != state.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    const auto it = state.values.find(key);
    if (it == state.values.end()) return;
    state.values.erase(it);
    state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = Loaded();
    if (state.values.empty()) return;
    state.values.clear();
    state.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& state = Loaded();
    if (!state.keptFile.empty()) {
        Debug::LogError("PlayerPrefs: the settings file is kept as it is (" + state.keptFile + "); settings were not saved");
        DataFolder::CountRefusedSave(FileName);
        return false;
    }
    PrefsFile file;
    for (const auto& [key, value] : state.values) {
        if (const int* i = std::get_if<int>(&value)) file.ints.emplace(key, *i);
        else if (const float* f = std::get_if<float>(&value)) file.floats.emplace(key, *f);
        else file.strings.emplace(key, std::get<std::string>(value));
    }
    // A snapshot that could not be written leaves the values unsaved, so the next Flush tries
    // again, unless a newer snapshot (which holds them too) is already on its way.
    const std::uint64_t save = ++state.saves;
    const std::uint64_t rootVersion = state.rootVersion;
    const auto done = [save, rootVersion](bool written) {
        PrefsState& now = State();
        if (!written && now.saves == save && now.rootVersion == rootVersion) now.dirty = true;
    };
    state.dirty = false;
    if (!DataFolder::WriteTextAtomic(FileName, WriteJsonText(file, 2), done)) {
        state.dirty = true;
        return false;
    }
    return true;
}

bool PlayerPrefs::Flush() {
    const bool saved = !State().loaded || !Loaded().dirty || Save();
    // At pause and quit everything saved must be on disk before the app goes on.
    DataFolder::FlushWrites();
    return saved && !State().dirty;
}

void PlayerPrefs::Reload() { Load(State()); }

} // namespace engine
