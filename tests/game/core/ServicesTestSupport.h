#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/ManualClock.h"
#include "game/core/services/ManualRemoteConfigService.h"
#include "game/core/services/RecordingAppEventService.h"
#include "game/core/services/RecordingEventAnalyticsService.h"
#include "game/core/services/RecordingJsonAnalyticsService.h"

namespace servicestest {

// Collects log lines (all types) and keeps stderr quiet.
class LogLines {
public:
    LogLines() {
        engine::Debug::SetStderrEnabled(false);
        id = engine::Debug::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    }
    ~LogLines() {
        engine::Debug::Unsubscribe(id);
        engine::Debug::SetStderrEnabled(true);
    }
    [[nodiscard]] int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    std::uint64_t id = 0;
};

// A world, a fresh data folder (so the settings store starts empty), a manual clock and no
// other services; tests install the doubles they need in SetUpWorld. The game's state lives
// in the world, so every test and every NewWorld starts clean.
class ServicesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-services-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::DataFolder::SetRoot(root);
        SetUpWorld();
    }

    void TearDown() override {
        world.reset();
        engine::DataFolder::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The services (and settings) every world of the test starts with.
    virtual void SetUpWorld() { clock = GameServices::Install(std::make_unique<ManualClock>()); }

    // The next launch: a new world with its services installed again; only what is on disk (the
    // data folder, the settings store once saved) is left of the old one.
    void NewWorld() {
        world.reset(); // first: a world remembers the one current when it was made
        world = std::make_unique<engine::World>();
        SetUpWorld();
    }

    // A profile as a new game has it, with the given position in the campaign.
    static MainValues& UseProfile(int globalLevel = 1, int level = 1) {
        MainValues& profile = *MainValues::SetMv(std::make_unique<MainValues>());
        profile.globalLevel = globalLevel;
        profile.level = level;
        profile.currentTank = HeroSavedTanks{};
        return profile;
    }

    // Steps one frame; the clock moves with the game so both agree.
    void Frame(float seconds = 1.0f / 60.0f) {
        clock->Advance(seconds);
        world->Step(seconds);
    }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    LogLines log;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::filesystem::path root;
    ManualClock* clock = nullptr;
};

// A services test on the game's shipped content folder.
class ContentServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
    }
    void TearDown() override {
        engine::ContentFolder::SetRoot({});
        ServicesTest::TearDown();
    }
};

} // namespace servicestest
