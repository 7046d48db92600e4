#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/DataFolder.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "game/core/GameSettings.h"
#include "game/core/LoadSave.h"
#include "game/core/MainValues.h"

// A fresh data folder per test, the game's real settings file, no profile loaded, and every log
// line of the test collected.
class ProfileTestFolder : public testing::Test {
protected:
    static std::filesystem::path SettingsFile() {
        return std::filesystem::path(TANK_SOURCE_DIR) / "content" / "settings" / "GameSettings.json";
    }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-profile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::DataFolder::SetRoot(root);
        engine::Debug::SetStderrEnabled(false);
        logId = engine::Debug::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back(message);
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        ASSERT_TRUE(GameSettings::Load(SettingsFile()));
        ASSERT_TRUE(GameSettings::Current().SaveXorKey().has_value());
        key = *GameSettings::Current().SaveXorKey();
        MainValues::mv.reset();
    }

    void TearDown() override {
        MainValues::mv.reset();
        (void)GameSettings::Load(SettingsFile());
        engine::Debug::Unsubscribe(logId);
        engine::Debug::SetStderrEnabled(true);
        engine::DataFolder::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    [[nodiscard]] std::filesystem::path SavePath() const { return root / LoadSave::saveFileName; }
    [[nodiscard]] std::filesystem::path SetAsidePath() const { return root / LoadSave::setAsideFileName; }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void PutFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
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

    std::filesystem::path root;
    std::uint8_t key = 0;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    std::uint64_t logId = 0;
};
