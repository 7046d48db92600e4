/*
 * Finds a country's flag in the atlas and cuts a sprite from it. The first lookup builds a list of
 * lower-case codes with their pixel cells, plus an index from code to list place; FindCell reads
 * both and GetFlagSprite turns the cell into a texture rectangle. The cells depend on the
 * atlasSize in force when the table is built, and FlagsTexture later overwrites that size with the
 * real width.
 */
#include "worldmap/flags/FlagsAtlasWrapper.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/data/ContentResources.h"
#include "engine/math/Rect.h"
#include "worldmap/flags/FlagsOffsets.h"

namespace {

std::string LowerCase(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

const FlagsAtlasWrapper::OffsetTable& FlagsAtlasWrapper::offsetsData() {
    if (!offsetsData_) InitOffset();
    return *offsetsData_;
}

void FlagsAtlasWrapper::InitOffset() {
    // Filled before the file is read, so a failed load leaves an empty table behind and later
    // lookups neither load nor log that failure again.
    offsetsData_.emplace();
    positions_.clear();
    engine::ContentResources::Install();
    const auto* file = engine::Resources::Load<FlagsOffsets>(FlagsOffsets::kResourcePath);
    if (file == nullptr) {
        engine::Debug::LogError("FlagsAtlasWrapper: no flag offsets (" + std::string(FlagsOffsets::kResourcePath) + "); every owner goes without a flag");
        return;
    }
    for (const FlagsOffsets::Entry& entry : file->entries) {
        const engine::Vector2Int cell = GetNewPositionFromOffset(entry.offset);
        const engine::Vector2 position(static_cast<float>(cell.x), static_cast<float>(cell.y));
        for (const std::string& code : entry.codes) {
            const std::string key = LowerCase(code);
            // A repeated code takes the later position but keeps its one place in the list, so the
            // random draw does not favour it.
            if (const auto known = positions_.find(key); known != positions_.end()) {
                (*offsetsData_)[known->second].second = position;
                continue;
            }
            // The size before the append is the index that the new entry gets.
            positions_[key] = offsetsData_->size();
            offsetsData_->emplace_back(key, position);
        }
    }
}

// Turns an offset along a single column of sprites into a cell of a grid filled row by row. With
// 32-pixel sprites and a width of 512 there are 16 to a row: offset 640 is cell 20, so row 1,
// column 4, which gives (128, 32).
engine::Vector2Int FlagsAtlasWrapper::GetNewPositionFromOffset(int oldOffsetY) const {
    const int cell = oldOffsetY / spriteSize;
    const int perRow = atlasSize / spriteSize;
    const int row = cell / perRow;
    const int column = cell - row * perRow;
    return {column * spriteSize, row * spriteSize};
}

bool FlagsAtlasWrapper::IsFlagExists(const std::string& isoStr) {
    (void)offsetsData();
    // Matches the lower-case keys exactly, so "US" is not found where "us" is, and the "world"
    // fallback does not count.
    return positions_.contains(isoStr);
}

// Expects the code already in lower case; GetFlagSprite lowers it first, GetFlagAtlasOffset passes
// it on as given.
std::optional<engine::Vector2> FlagsAtlasWrapper::FindCell(const std::string& code) {
    const OffsetTable& table = offsetsData();
    if (const auto found = positions_.find(code); found != positions_.end()) return table[found->second].second;
    if (const auto world = positions_.find(kWorldFlag); world != positions_.end()) return table[world->second].second;
    engine::Debug::LogError("FlagsAtlasWrapper: no flag for '" + code + "' and no \"world\" flag to show instead");
    return std::nullopt;
}

// Zero stands both for no flag at all and for the atlas's first cell, so the caller cannot tell
// them apart.
engine::Vector2 FlagsAtlasWrapper::GetFlagAtlasOffset(const std::string& isoStr) { return FindCell(isoStr).value_or(engine::Vector2::zero); }

engine::Texture2D* FlagsAtlasWrapper::FlagsTexture() {
    if (engine::Texture2D* loaded = flagsTexture_.Get()) return loaded;
    engine::ContentResources::Install();
    engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(kAtlasPath);
    flagsTexture_ = texture;
    if (texture != nullptr) atlasSize = texture->width();
    return texture;
}

std::unique_ptr<engine::Sprite> FlagsAtlasWrapper::GetFlagSprite(const std::string& isoCode) {
    // The table is built before the texture sets atlasSize: the atlas must be 512 wide.
    const std::optional<engine::Vector2> cell = FindCell(LowerCase(isoCode));
    if (!cell) return nullptr;
    engine::Texture2D* texture = FlagsTexture();
    if (texture == nullptr) return nullptr;
    // Point sampling keeps the colours of neighbouring flags from bleeding in at the edges.
    texture->filterMode = engine::FilterMode::Point;
    const float side = static_cast<float>(spriteSize);
    // Cells count down from the top and the rectangle up from the bottom, hence the flip: in a
    // texture 512 high, a 32-pixel cell at y 32 starts at 448.
    const engine::Rect rect(cell->x, static_cast<float>(texture->height()) - cell->y - side, side, side);
    return engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, side);
}

std::unique_ptr<engine::Sprite> FlagsAtlasWrapper::GetRandomFlag() {
    const OffsetTable& table = offsetsData();
    if (table.empty()) return nullptr;
    // The pick indexes the table directly, so the upper bound must be exclusive. The draw is over
    // codes, not pictures: a flag listed under two codes has two chances, and "world" takes part
    // if it is listed.
    const int pick = engine::Random::Range(0, static_cast<int>(table.size()));
    return GetFlagSprite(table[static_cast<std::size_t>(pick)].first);
}
