#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

// The country flags of the map's owners: one atlas texture of 32-pixel cells ("flags atlas"),
// a table from lower-case country codes to cells (from "flags32-both"), flag sprites cut from the
// atlas, and the code lists a new campaign draws the bots' countries from. A code the table lacks
// shows the "world" flag. Plain object: the data controller keeps one.
class FlagsAtlasWrapper {
public:
    // A cell position by code, in the order the codes first came (a later entry moves a code's
    // cell, not its place).
    using OffsetTable = std::vector<std::pair<std::string, engine::Vector2>>;

    int spriteSize = 32;  // pixels on a side of a flag cell; also the sprite's pixels per unit
    int atlasSize = 512;  // the atlas width in pixels; the texture's width once it is loaded

    // Table
    // Built by InitOffset on first use, with the atlasSize of that moment.
    [[nodiscard]] const OffsetTable& offsetsData();
    void InitOffset();
    // The cell position of a strip offset: pixels from the atlas's left and top edges.
    [[nodiscard]] engine::Vector2Int GetNewPositionFromOffset(int oldOffsetY) const;
    // Whether the table holds the code exactly as given (upper-case codes are not found).
    [[nodiscard]] bool IsFlagExists(const std::string& isoStr);
    // The code's cell, else the "world" cell; (0, 0), logged, when the table has neither.
    [[nodiscard]] engine::Vector2 GetFlagAtlasOffset(const std::string& isoStr);

    // Sprites (a new one at every call; the caller keeps it)
    // The flag of a code in any case; null (logged) when neither it nor "world" is in the table.
    [[nodiscard]] std::unique_ptr<engine::Sprite> GetFlagSprite(const std::string& isoCode);
    // The flag of a code drawn from the table with the global random generator.
    [[nodiscard]] std::unique_ptr<engine::Sprite> GetRandomFlag();
    // Loaded on first use; sets atlasSize to its width.
    [[nodiscard]] engine::Texture2D* FlagsTexture();

    // Codes for the first bots of a new campaign, then for the rest.
    static constexpr std::array<std::string_view, 29> countriesMain{
        "us", "ru", "jp", "de", "gb", "kr", "vn", "au", "pl", "ca", "tw", "nl", "it", "ge", "my",
        "ch", "sa", "hu", "at", "br", "th", "id", "dk", "ae", "sg", "il", "no", "cz", "ie"};
    static constexpr std::array<std::string_view, 32> countries{
        "ru", "in", "id", "tr", "mx", "us", "br", "ua", "vn", "cn", "ph", "th", "eg", "kz", "my", "de",
        "pl", "pk", "ar", "uz", "fr", "kg", "gb", "bd", "az", "iq", "ro", "jp", "by", "it", "nl", "co"};

    static constexpr const char* kAtlasPath = "flags atlas";
    static constexpr const char* kWorldFlag = "world";

private:
    [[nodiscard]] std::optional<engine::Vector2> FindCell(const std::string& code);

    std::optional<OffsetTable> offsetsData_;
    std::unordered_map<std::string, std::size_t> positions_; // code -> its entry in offsetsData_
    engine::Ref<engine::Texture2D> flagsTexture_;
};
