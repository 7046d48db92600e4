#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/TempDataFolder.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentValidator.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Font.h"
#include "game/boot/GameBoot.h"

namespace fs = std::filesystem;

namespace {

// A content folder of its own in a temp folder, with a second folder beside it that links from
// the content lead into.
class ContentFolderBounds : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        content = root / "content";
        outside = root / "elsewhere";
        PutFile(content / "scenes" / "Own.json", R"({"objects": []})");
        PutFile(outside / "secret.json", R"({"objects": [], "password": "hunter2"})");
        PutFile(outside / "UI" / "Panel.json", R"({"type": "Template", "root": {"name": "Panel"}})");
        fs::copy_file(fs::path(TANK_SOURCE_DIR) / "content" / "fonts" / "Garuda.ttf", outside / "Font.ttf");
        engine::ContentFolder::SetRoot(content);
    }
    void TearDown() override {
        engine::ContentFolder::SetRoot({});
        TempDataFolder::TearDown();
    }

    // A file of `bytes` that takes no room on disk.
    static void PutSparse(const fs::path& path, std::uintmax_t bytes) {
        PutFile(path, "");
        fs::resize_file(path, bytes);
    }

    bool LoggedAbout(const std::string& text) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }

    fs::path content;
    fs::path outside;
};

} // namespace

// A link in the content folder that leads out of it is refused, naming the content path, whether
// the link is the file itself or a folder on the way; a link that stays inside is read.
TEST_F(ContentFolderBounds, ALinkOutOfTheContentFolderIsRefusedNamingIt) {
    fs::create_directories(content / "resources");
    fs::create_directories(content / "fonts");
    fs::create_symlink(outside / "secret.json", content / "scenes" / "Linked.json");
    fs::create_symlink(content / "scenes" / "Own.json", content / "scenes" / "Inner.json");
    fs::create_directory_symlink(outside / "UI", content / "resources" / "UI");
    fs::create_symlink(outside / "Font.ttf", content / "fonts" / "Linked.ttf");

    std::string why;
    EXPECT_EQ(engine::ContentFolder::ReadText("scenes/Linked.json", &why), std::nullopt);
    EXPECT_NE(why.find("a link leads it out of"), std::string::npos) << why;
    EXPECT_EQ(engine::ContentFolder::ReadText("resources/UI/Panel.json", &why), std::nullopt) << "a linked folder on the way";
    EXPECT_NE(engine::ContentFolder::ReadText("scenes/Inner.json", &why), std::nullopt) << why;
    EXPECT_TRUE(engine::ContentFolder::PathOf("fonts/Linked.ttf").empty());
    EXPECT_TRUE(LoggedAbout("ContentFolder: refused 'fonts/Linked.ttf'"));

    // The font provider names the file and the built-in font stands in; nothing of the linked one
    // is read.
    errors.clear();
    const std::unique_ptr<engine::Asset> font = engine::Font::FileProvider(content)("fonts/Linked");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(LoggedAbout("Font: fonts/Linked.ttf: a link leads it out of"));
    EXPECT_NE(dynamic_cast<engine::Font*>(font.get())->glyphCount(), engine::Font::LoadFromFile(outside / "Font.ttf")->glyphCount());

    // The content check names each link that leaves, and no secret of the linked file.
    const engine::World world;
    GameBoot::RegisterComponents();
    const engine::ContentCheckReport report = engine::ContentValidator::CheckAll();
    std::vector<std::string> faults;
    for (const engine::ContentError& error : report.errors) faults.push_back(error.ToString());
    const auto named = [&](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(named("scenes/Linked.json")) << testing::PrintToString(faults);
    EXPECT_TRUE(named("resources/UI")) << testing::PrintToString(faults);
    EXPECT_TRUE(named("fonts/Linked.ttf")) << testing::PrintToString(faults);
    EXPECT_FALSE(named("scenes/Inner.json")) << testing::PrintToString(faults);
    EXPECT_FALSE(named("hunter2"));
}

// Each kind of content file has a cap that fits it, and a file over it is refused before a byte
// of it is read, naming the file: a sparse file can't cost its size in memory and seconds.
TEST_F(ContentFolderBounds, AFileOverItsKindsCapIsRefusedUnread) {
    constexpr std::uintmax_t overCap = (64u << 20) + 1;
    PutSparse(content / "scenes" / "Huge.json", overCap);
    PutSparse(content / "resources" / "Huge.png", overCap);
    PutSparse(content / "Audio" / "Huge.wav", overCap);

    std::string why;
    EXPECT_EQ(engine::ContentFolder::ReadText("scenes/Huge.json", &why), std::nullopt);
    EXPECT_NE(why.find("larger than 64 MB"), std::string::npos) << why;

    const engine::ContentLoadResult image = engine::ImageFile::Check("resources/Huge.png");
    ASSERT_FALSE(image);
    EXPECT_EQ(image.error.file, "resources/Huge.png");
    EXPECT_NE(image.error.message.find("larger than 64 MB"), std::string::npos) << image.error.message;

    errors.clear();
    EXPECT_EQ(engine::AudioClip::LoadFromFile(content / "Audio" / "Huge.wav"), nullptr);
    EXPECT_TRUE(LoggedAbout((content / "Audio" / "Huge.wav").string() + "': larger than")) << testing::PrintToString(errors);
}
