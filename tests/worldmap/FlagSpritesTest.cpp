#include <gtest/gtest.h>

#include <memory>

#include "MapTestSupport.h"
#include "engine/core/Resources.h"
#include "worldmap/flags/FlagsAtlasWrapper.h"
#include "worldmap/flags/FlagsOffsets.h"

namespace {

engine::Rect RectOf(FlagsAtlasWrapper& flags, const std::string& code) {
    const std::unique_ptr<engine::Sprite> sprite = flags.GetFlagSprite(code);
    EXPECT_NE(sprite, nullptr) << code;
    return sprite != nullptr ? sprite->rect() : engine::Rect{};
}

bool SameRect(engine::Rect a, engine::Rect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

} // namespace

using FlagSprites = maptest::MapTest;

// Flags are cut from the shipped atlas by lower-case code; a code without a flag shows the
// world's.
TEST_F(FlagSprites, FlagsAreCutFromTheAtlasByCode) {
    FlagsAtlasWrapper flags;
    const engine::Rect us = RectOf(flags, "us");
    EXPECT_TRUE(SameRect(RectOf(flags, "US"), us));
    EXPECT_TRUE(SameRect(RectOf(flags, "xx"), RectOf(flags, "world")));
    EXPECT_FALSE(SameRect(us, RectOf(flags, "world")));
    EXPECT_TRUE(SameRect(RectOf(flags, "gb"), RectOf(flags, "uk"))) << "codes of one entry share a cell";
    EXPECT_TRUE(flags.IsFlagExists("us"));
    EXPECT_FALSE(flags.IsFlagExists("US")) << "only the sprite lookup lower-cases";

    const std::unique_ptr<engine::Sprite> sprite = flags.GetFlagSprite("us");
    const engine::Texture2D* atlas = sprite->texture();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(flags.atlasSize, 512);
    EXPECT_EQ(atlas->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(sprite->pixelsPerUnit(), 32.0f);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    // "us" is the strip's second cell: the top row of the atlas, one cell in.
    EXPECT_TRUE(SameRect(us, engine::Rect(32, static_cast<float>(atlas->height() - 32), 32, 32)));
}

// Strip offset 512 is cell 16: the first cell of the atlas's second row, cut from texture rows
// H - 64 to H - 33.
TEST_F(FlagSprites, AStripOffsetFindsItsCellRowByRow) {
    FlagsAtlasWrapper flags;
    EXPECT_EQ(flags.GetNewPositionFromOffset(512), engine::Vector2Int(0, 32));
    EXPECT_EQ(flags.GetNewPositionFromOffset(31 * 32), engine::Vector2Int(15 * 32, 32));
    auto offsets = std::make_unique<FlagsOffsets>();
    offsets->entries = {{{"world"}, 0}, {{"Ab", "ef"}, 512}, {{"cd", "ab"}, 64}};
    engine::Resources::Register(FlagsOffsets::kResourcePath, std::move(offsets));
    EXPECT_EQ(flags.GetFlagAtlasOffset("ab"), engine::Vector2(64, 0)) << "a later entry moves the code";
    const std::unique_ptr<engine::Sprite> sprite = flags.GetFlagSprite("ef");
    ASSERT_NE(sprite, nullptr);
    const float height = static_cast<float>(sprite->texture()->height());
    EXPECT_TRUE(SameRect(sprite->rect(), engine::Rect(0, height - 64, 32, 32)));
}

// Without a "world" flag a code the table lacks gets no sprite, and the log says why.
TEST_F(FlagSprites, NoWorldFlagGivesNoSprite) {
    auto offsets = std::make_unique<FlagsOffsets>();
    offsets->entries = {{{"us"}, 0}};
    engine::Resources::Register(FlagsOffsets::kResourcePath, std::move(offsets));
    FlagsAtlasWrapper flags;
    EXPECT_NE(flags.GetFlagSprite("us"), nullptr);
    EXPECT_EQ(flags.GetFlagSprite("fr"), nullptr);
    EXPECT_EQ(log.Count("no flag for 'fr' and no \"world\" flag"), 1);
}

// The offsets file is read as 64-bit integers whose low 32 bits count; a malformed entry is
// refused by its index.
TEST(FlagOffsetsFile, ReadsTheLowBitsAndNamesAMalformedEntry) {
    const auto read = FlagsOffsets::Read(engine::Json::parse(R"({"type": "FlagsOffsets", "flagsOffsets": [[["us"], 4294967328], [["ru", "by"], 64]]})"));
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].offset, 32);
    EXPECT_EQ(read.entries[1].codes, (std::vector<std::string>{"ru", "by"}));
    const auto broken = FlagsOffsets::Read(engine::Json::parse(R"({"flagsOffsets": [[["us"], 0], [["ru"], "64"]]})"));
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.field, "flagsOffsets[1]");
}
