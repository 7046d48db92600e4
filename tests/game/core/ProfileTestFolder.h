#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ManualWallClock.h"
#include "engine/base/TempDataFolder.h"
#include "engine/base/WallClock.h"
#include "engine/core/World.h"
#include "game/core/level/LoadSave.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameSettings.h"

// A fresh data folder per test, the game's real settings file, no profile loaded, a wall clock
// the test sets (12 March 2024, 10:15:00 at the start), and every log line of the test collected.
class ProfileTestFolder : public TempDataFolder {
protected:
    static std::filesystem::path SettingsFile() {
        return std::filesystem::path(TANK_SOURCE_DIR) / "content" / "settings" / "GameSettings.json";
    }

    void SetUp() override {
        TempDataFolder::SetUp();
        if (HasFatalFailure()) return;
        lineLogId = engine::Debug::Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
        clock = &static_cast<engine::ManualWallClock&>(engine::WallClock::Install(
            std::make_unique<engine::ManualWallClock>(*engine::DateTime::FromParts(2024, 3, 12, 10, 15, 0))));
        ASSERT_TRUE(GameSettings::Load(SettingsFile()));
        ASSERT_TRUE(GameSettings::Current().SaveXorKey().has_value());
        key = *GameSettings::Current().SaveXorKey();
    }

    void TearDown() override {
        engine::WallClock::Install(nullptr);
        engine::Debug::Unsubscribe(lineLogId);
        TempDataFolder::TearDown();
    }

    [[nodiscard]] std::filesystem::path SavePath() const { return root / ProfileFile::saveFileName; }
    // The set-aside copies of corrupt save files, oldest first by name (the clock only moves on).
    [[nodiscard]] std::vector<std::string> SetAsideNames() const {
        std::vector<std::string> names;
        for (const std::string& name : Entries(root)) {
            if (name.rfind(ProfileFile::setAsideFilePrefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // What the copy set aside last holds: names sort by time, and tests move the clock on a second
    // before each new one.
    [[nodiscard]] std::string NewestSetAsideText() const {
        const std::vector<std::string> names = SetAsideNames();
        return names.empty() ? std::string() : FileText(root / names.back());
    }

    // Writes a save file holding `json`, scrambled as the game scrambles it.
    void PutProfileJson(const std::string& json) const { PutFile(SavePath(), LoadSave::EncryptDecrypt(json, key)); }

    // The save file unscrambled and parsed.
    [[nodiscard]] engine::Json SavedJson() const {
        return engine::Json::parse(LoadSave::EncryptDecrypt(FileText(SavePath()), key));
    }

    [[nodiscard]] int CountLinesStartingWith(const std::string& prefix, const std::vector<std::string>& from) const {
        return static_cast<int>(std::count_if(from.begin(), from.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    [[nodiscard]] bool AnyLineContains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    engine::World world; // the profile and the settings live in it
    engine::ManualWallClock* clock = nullptr; // installed for the test
    std::uint8_t key = 0;
    std::vector<std::string> lines;

private:
    std::uint64_t lineLogId = 0;
};
