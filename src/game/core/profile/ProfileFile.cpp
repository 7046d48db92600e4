#include "game/core/profile/ProfileFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>
#include <type_traits>
#include <utility>

#include "engine/base/DataFolder.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/WorldLocal.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/Utf16UnitXor.h"
#include "game/core/services/GameSettings.h"

namespace {

constexpr int startingTankSlot = 1;

using TankMen = decltype(MainValues::tankMan);

constexpr std::string_view setAsideStampFormat = "yyyyMMdd-HHmmss";
constexpr int maxCopiesInOneSecond = 100;

// Set when a save file stays in place unread (it could not be read, or not be moved aside): the
// game then never writes over it.
struct KeptFile {
    std::string why; // empty: nothing is kept
};

TankMen NewTankMen() {
    TankMen tankMen;
    for (auto& tankMan : tankMen) tankMan.emplace();
    tankMen[0]->isOpen = true;
    tankMen[0]->level = 1;
    return tankMen;
}

// A float that went NaN or infinite would be written as null and make the whole file
// unreadable next time; the record's default is written in its place.
struct NonFiniteFloatRepair {
    engine::Json& out;

    template <class T> void Field(const char* name, const T& fallback) {
        if constexpr (std::is_floating_point_v<T>) {
            engine::Json& written = out[name];
            if (written.is_number_float() && !std::isfinite(written.get<double>())) written = engine::ToJson(fallback);
        }
    }
};

// A set-aside copy and when its file was last written. The copies go oldest first by that age,
// not by the stamp in their names: the game's clock may have been set back between two of them.
struct SetAsideCopy {
    std::string name;
    std::filesystem::file_time_type written;
};

bool HasMissingTankMan(const MainValues& profile) {
    return std::any_of(profile.tankMan.begin(), profile.tankMan.end(), [](const auto& tankMan) { return !tankMan.has_value(); });
}

} // namespace

ProfileFile::ProfileFile() : key_(GameSettings::Current().SaveXorKey()) {}

bool ProfileFile::Exists() const { return engine::DataFolder::Exists(saveFileName); }

ProfileFile::ReadResult ProfileFile::Read() const {
    if (!key_) return {nullptr, "the game settings hold no usable save key", true};
    const engine::FileRead file = engine::DataFolder::Read(saveFileName, maxFileBytes);
    if (file.outcome == engine::FileReadOutcome::TooLarge)
        return {nullptr, "the file is larger than " + std::to_string(maxFileBytes >> 20) + " MB, far more than any profile", false};
    if (!file.ok()) return {nullptr, engine::DataFolder::PathOf(saveFileName).string() + " cannot be read: " + file.error, true};
    return Parse(file.bytes, *key_);
}

bool ProfileFile::Write(const MainValues& profile) const {
    if (!key_) {
        engine::Debug::LogError("ProfileFile: the game settings hold no usable save key; the profile was not saved");
        engine::DataFolder::CountRefusedSave(saveFileName);
        return false;
    }
    if (const std::string& why = engine::WorldLocal<KeptFile>().why; !why.empty()) {
        engine::Debug::LogError(std::string("ProfileFile: ") + saveFileName + " is kept as it is (" + why +
                                "); the profile was not saved");
        engine::DataFolder::CountRefusedSave(saveFileName);
        return false;
    }
    if (!engine::DataFolder::WriteTextAtomic(saveFileName, Scramble(ProfileJsonText(profile), *key_))) {
        engine::Debug::LogError("ProfileFile: the profile could not be saved; the previous save file is unchanged");
        return false;
    }
    return true;
}

ProfileFile::ReadResult ProfileFile::ReadBack(const MainValues& profile) const {
    if (!key_) return {nullptr, "the game settings hold no usable save key", true};
    return Parse(Scramble(ProfileJsonText(profile), *key_), *key_);
}

bool ProfileFile::SetAside() const {
    const std::string aside = FreeSetAsideName();
    if (!aside.empty() && engine::DataFolder::Move(saveFileName, aside)) {
        engine::Debug::LogWarning("ProfileFile: the unreadable save file was kept as " + aside);
        DropOldSetAsideCopies(aside);
        return true;
    }
    KeepAsItIs("corrupt, and it could not be moved aside");
    engine::Debug::LogError(std::string("ProfileFile: the unreadable ") + saveFileName +
                            " could not be moved aside; it stays as it is and this session's progress is not saved");
    return false;
}

std::string ProfileFile::FreeSetAsideName() {
    const std::string stamped =
        std::string(setAsideFilePrefix) + "-" + engine::WallClock::Now().ToText(setAsideStampFormat);
    for (int n = 1; n <= maxCopiesInOneSecond; ++n) {
        const std::string name = n == 1 ? stamped : stamped + "-" + std::to_string(n);
        if (!engine::DataFolder::Exists(name)) return name;
    }
    return {};
}

void ProfileFile::DropOldSetAsideCopies(const std::string& newest) {
    std::vector<SetAsideCopy> copies;
    for (const std::string& name : engine::DataFolder::FileNames()) {
        const bool isCopy = name == setAsideFilePrefix || name.starts_with(std::string(setAsideFilePrefix) + "-");
        if (!isCopy || name == newest) continue;
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(engine::DataFolder::PathOf(name), ec);
        copies.push_back(SetAsideCopy{name, ec ? std::filesystem::file_time_type::min() : written});
    }
    // The copy just made is never the one to go, even when the clock was set back.
    const std::size_t keepOthers = static_cast<std::size_t>(setAsideCopiesKept - 1);
    if (copies.size() <= keepOthers) return;
    std::sort(copies.begin(), copies.end(), [](const SetAsideCopy& a, const SetAsideCopy& b) {
        return a.written != b.written ? a.written < b.written : a.name < b.name;
    });
    for (std::size_t i = 0; i + keepOthers < copies.size(); ++i) {
        if (engine::DataFolder::Delete(copies[i].name))
            engine::Debug::Log("ProfileFile: removed the oldest set-aside save file " + copies[i].name);
    }
}

void ProfileFile::KeepAsItIs(std::string why) const { engine::WorldLocal<KeptFile>().why = std::move(why); }

void ProfileFile::ForgetKeptFile() { engine::WorldLocal<KeptFile>().why.clear(); }

std::string ProfileFile::Scramble(std::string_view text, std::uint8_t key) {
    const char keyByte = static_cast<char>(key);
    return Utf16UnitXor::Apply(text, std::string_view(&keyByte, 1));
}

std::string ProfileFile::ProfileJsonText(const MainValues& profile) {
    engine::Json json = engine::ToJson(profile);
    // A missing tank man is written as a new record, so the file never holds a null entry.
    const engine::Json newTankMan = engine::ToJson(HeroTankRecords::TankManTemplate{});
    for (engine::Json& tankMan : json["tankMan"]) {
        if (tankMan.is_null()) tankMan = newTankMan;
    }
    const MainValues defaults;
    NonFiniteFloatRepair repair{json};
    defaults.VisitFields(repair);
    return engine::DumpJsonText(json);
}

ProfileFile::ReadResult ProfileFile::Parse(std::string_view fileText, std::uint8_t key) {
    engine::JsonParseResult parsed = engine::ParseJsonText(Scramble(fileText, key));
    if (!parsed.ok) return {nullptr, parsed.error};
    // A file that holds null for one of the records older files lack gets the same repair as
    // one without the key, instead of losing the whole profile.
    if (parsed.json.is_object()) {
        for (const char* repairable : {"slotsState", "savedTanks", "tankMan"}) {
            const auto found = parsed.json.find(repairable);
            if (found != parsed.json.end() && found->is_null()) parsed.json.erase(found);
        }
    }
    auto profile = std::make_unique<MainValues>();
    const engine::JsonReadResult read = engine::FromJson(parsed.json, *profile);
    if (!read) return {nullptr, read.error};
    return {std::move(profile), {}};
}

void ProfileFile::Repair(MainValues& profile) {
    // A file without slotsState or savedTanks has already kept the record's nine empty slots and
    // twelve empty tanks; a shorter slot list kept empty slots for the rest.

    // Every later reader expects a current tank; a file that lost it gets a new record.
    if (!profile.currentTank) profile.currentTank.emplace();
    if (profile.firstMergeStart) {
        profile.slotsState[startingTankSlot] = SlotsState{0, 0};
        profile.firstMergeStart = false;
        profile.currentTank->level = 0;
    }
    if (HasMissingTankMan(profile)) {
        profile.tankMan = NewTankMen();
        profile.currentTankMan = 0;
    }
    if (profile.baseCampLevelStart == -1) profile.baseCampLevelStart = profile.globalLevel;
}

std::unique_ptr<MainValues> ProfileFile::NewGame(int saveVer) {
    auto profile = std::make_unique<MainValues>();
    profile->saveVer = saveVer;
    profile->savedTanks.assign(MainValues::newGameTankCount, HeroSavedTanks{});
    profile->savedTanks[0].level = 1;
    for (auto* skins : {&profile->patternsOpen, &profile->patternsUnlocked, &profile->decalsOpen, &profile->decalsUnlocked})
        skins->fill(false);
    profile->patternsUnlocked[1] = true;
    profile->decalsUnlocked[1] = true;
    profile->decalsOpen[0] = true;
    profile->tankMan = NewTankMen();
    profile->currentTankMan = 0;
    profile->currentTank = HeroSavedTanks{};
    profile->slotsState = {};
    profile->slotsState[startingTankSlot] = SlotsState{0, 0};
    profile->maxMergeID = 0;
    profile->buyMergeLevel = 1;
    profile->globalTankMergeID = 0;
    profile->baseCampLevelStart = profile->globalLevel;
    return profile;
}
