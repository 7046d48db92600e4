#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

// A set of sprites packed into shared textures. Sprites are known by name, so content can
// list an atlas's sprites before the sprites themselves are loaded.
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::string name = "SpriteAtlas");

    [[nodiscard]] const char* AssetType() const override { return "SpriteAtlas"; }

    // Packing
    void Add(Sprite* sprite);
    void AddName(std::string spriteName);

    // Queries
    // Whether the atlas packs a sprite of this one's name; false for null.
    [[nodiscard]] bool CanBindTo(const Sprite* sprite) const;
    [[nodiscard]] bool Contains(std::string_view spriteName) const;
    // The packed sprite of that name, or null when only its name is known (or none is).
    [[nodiscard]] Sprite* GetSprite(std::string_view spriteName) const;
    [[nodiscard]] int spriteCount() const { return static_cast<int>(names_.size()); }

private:
    std::vector<std::string> names_; // in packing order, no repeats
    std::vector<Ref<Sprite>> sprites_;
};

} // namespace engine
