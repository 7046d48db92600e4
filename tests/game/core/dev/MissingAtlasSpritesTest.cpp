/*
 * Checks that the sprite profiler tells sprites in the target atlas from those outside it, and
 * writes each outsider to a file just once. The test packs one of two sprites, puts both on
 * images, scans twice and then reads the output file back. The data folder root and the stderr
 * switch are global, so both are put back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/core/dev/SpriteUsageProfiler.h"

#if TANK_DEV_BUILD
namespace {

TEST(MissingAtlasSprites, EachSpriteOutsideTheAtlasIsWrittenOnceWithItsOwner) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("tankwar-atlas-" + std::to_string(::getpid()));
    engine::DataFolder::SetRoot(root);
    std::filesystem::create_directories(root);
    engine::Debug::SetStderrEnabled(false);
    {
        // The inner scope ends the world, and the profiler with it, before the file is read and
        // its folder removed.
        engine::World world;
        engine::Texture2D texture("ui", 64, 64);
        const auto packed = engine::Sprite::Create(&texture, {0.0f, 0.0f, 32.0f, 32.0f}, {0.5f, 0.5f});
        const auto loose = engine::Sprite::Create(&texture, {32.0f, 0.0f, 32.0f, 32.0f}, {0.5f, 0.5f});
        packed->SetName("coin");
        loose->SetName("badge");
        engine::SpriteAtlas atlas("Atlas");
        atlas.Add(packed.get());

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        engine::GameObject* coin = engine::GameObject::Create("Coin", canvas->transform());
        coin->AddComponent<engine::Image>()->sprite = packed.get();
        engine::GameObject* badge = engine::GameObject::Create("Badge", canvas->transform());
        badge->AddComponent<engine::Image>()->sprite = loose.get();
        badge->SetActive(false);

        auto* profiler = engine::GameObject::Create("Profiler")->AddComponent<SpriteUsageProfiler>();
        profiler->targetAtlas = engine::AssetRef<engine::SpriteAtlas>(&atlas);
        profiler->Scan();
        // The second scan finds the same sprites again. It must raise scanCount but add no second
        // line to the file.
        profiler->Scan();
        EXPECT_EQ(profiler->foundInAtlas, (std::set<std::string>{"coin"}));
        EXPECT_EQ(profiler->missingFromAtlas, (std::set<std::string>{"badge"})) << "inactive objects are scanned too";
        EXPECT_EQ(profiler->scanCount, 2);
    }
    std::ifstream file(root / SpriteUsageProfiler::OutputFileName);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("badge|badge|"), std::string::npos) << text;
    // The owner is given as its full path from the scene root and closes the line.
    EXPECT_NE(text.find("/Canvas/Badge\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("coin"), std::string::npos);
    // If the first line break is also the last character, the file holds exactly one line.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, however many scans";

    engine::Debug::SetStderrEnabled(true);
    engine::DataFolder::SetRoot({});
    std::filesystem::remove_all(root);
}

} // namespace
#endif
