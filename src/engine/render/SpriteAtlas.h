#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One sprite of an atlas file: its region of the atlas image (pixels from the bottom-left
// corner), its pivot and the border a sliced image keeps unstretched (left, bottom, right, top).
struct SpriteAtlasEntry {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    ENGINE_FIELDS(SpriteAtlasEntry, name, rect, pivot, border)
};

// A set of sprites packed into one shared texture. Sprites are known by name, so content can
// list an atlas's sprites before the sprites themselves are loaded. An atlas read from a file
// owns its texture and makes its sprites on request: the content path "UI/Kit/Icons/Coin" is
// the sprite "Coin" of the atlas file resources/UI/Kit/Icons.json (SpriteProvider).
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::string name = "SpriteAtlas");

    [[nodiscard]] const char* AssetType() const override { return "SpriteAtlas"; }

    // Packing
    void Add(Sprite* sprite);
    void AddName(std::string spriteName);
    // The atlas image and its density (sprite pixels per world unit, as Sprite::pixelsPerUnit).
    void SetTexture(std::unique_ptr<Texture2D> texture, float pixelsPerUnit);
    // A sprite the atlas makes on request (its name is added too); a name it has already is ignored.
    void AddEntry(SpriteAtlasEntry entry);

    // Queries
    // Whether the atlas packs a sprite of this one's name; false for null.
    [[nodiscard]] bool CanBindTo(const Sprite* sprite) const;
    [[nodiscard]] bool Contains(std::string_view spriteName) const;
    // The packed sprite of that name, or null when only its name is known (or none is).
    [[nodiscard]] Sprite* GetSprite(std::string_view spriteName) const;
    [[nodiscard]] int spriteCount() const { return static_cast<int>(names_.size()); }
    [[nodiscard]] const std::vector<std::string>& spriteNames() const { return names_; }
    [[nodiscard]] Texture2D* texture() const { return texture_.get(); }
    // A new sprite of the entry of that name, on this atlas's texture; null when there is none.
    [[nodiscard]] std::unique_ptr<Sprite> CreateSprite(std::string_view spriteName) const;

    // Finds "<atlas path>/<sprite name>" for a path with no asset file of its own, when the
    // parent path is an atlas file; logs the atlas and the name when that atlas lacks the sprite.
    [[nodiscard]] static AssetProvider SpriteProvider();

private:
    std::vector<std::string> names_; // in packing order, no repeats
    std::vector<Ref<Sprite>> sprites_;
    std::vector<SpriteAtlasEntry> entries_;
    std::unique_ptr<Texture2D> texture_;
    float pixelsPerUnit_ = 100.0f;
};

} // namespace engine
