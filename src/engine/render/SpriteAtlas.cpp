/*
 * Keeps a list of sprite names beside two sources of sprites: references to sprites made
 * elsewhere, and entries from which new sprites are cut on the atlas's own texture. Both ways of
 * adding also record the name, and membership is judged by that list alone. The provider joins
 * this to content loading by splitting a path into an atlas and a sprite name.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/ContentFolder.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name) { SetName(std::move(name)); }

// The atlas does not own the sprite: once it is gone, GetSprite() passes over it while its name
// stays listed.
void SpriteAtlas::Add(Sprite* sprite) {
    if (sprite == nullptr) return;
    AddName(sprite->name());
    sprites_.emplace_back(sprite);
}

void SpriteAtlas::AddName(std::string spriteName) {
    if (Contains(spriteName)) return;
    names_.push_back(std::move(spriteName));
}

void SpriteAtlas::SetTexture(std::unique_ptr<Texture2D> texture, float pixelsPerUnit) {
    texture_ = std::move(texture);
    pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
}

void SpriteAtlas::AddEntry(SpriteAtlasEntry entry) {
    // Must come before AddName(), which would make every entry look like a repeat. A name listed
    // by AddName() alone also blocks its entry.
    if (Contains(entry.name)) return;
    AddName(entry.name);
    entries_.push_back(std::move(entry));
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const { return sprite != nullptr && Contains(sprite->name()); }

bool SpriteAtlas::Contains(std::string_view spriteName) const {
    return std::find(names_.begin(), names_.end(), spriteName) != names_.end();
}

// Searches only sprites given to Add(); those described by entries come from CreateSprite().
Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const Ref<Sprite>& ref : sprites_) {
        Sprite* sprite = ref.Get();
        if (sprite != nullptr && sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

std::unique_ptr<Sprite> SpriteAtlas::CreateSprite(std::string_view spriteName) const {
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const SpriteAtlasEntry& e) { return e.name == spriteName; });
    if (entry == entries_.end()) return nullptr;
    std::unique_ptr<Sprite> sprite = Sprite::Create(texture_.get(), entry->rect, entry->pivot, pixelsPerUnit_, entry->border);
    // Create() named the sprite after the texture, so the entry's name is set afterwards.
    sprite->SetName(entry->name);
    return sprite;
}

// The provider captures nothing, so it depends on no particular atlas object.
AssetProvider SpriteAtlas::SpriteProvider() {
    return [](std::string_view path) -> std::unique_ptr<Asset> {
        const std::size_t slash = path.rfind('/');
        // Both halves must have text: "Coin", "/Coin" and "Icons/" are all turned down.
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
        const std::string_view atlasPath = path.substr(0, slash);
        // Only an atlas file is asked: a sprite path must not load some other asset on the way.
        const std::string file = ContentFolder::ResourceFileName(atlasPath);
        std::error_code ec;
        // The path is vetted before the disk is touched, and the error_code overload makes a file
        // system error count as no file instead of throwing.
        if (!ContentFolder::RefusalOf(file).empty() || !std::filesystem::is_regular_file(ContentFolder::Root() / file, ec)) return nullptr;
        const auto* atlas = dynamic_cast<const SpriteAtlas*>(Resources::TryLoad(atlasPath));
        if (atlas == nullptr) return nullptr;
        const std::string_view spriteName = path.substr(slash + 1);
        std::unique_ptr<Sprite> sprite = atlas->CreateSprite(spriteName);
        // The atlas exists here, so the sprite name is at fault and worth logging; the earlier
        // exits stay silent because the path may not concern an atlas.
        if (sprite == nullptr) {
            Debug::LogError("SpriteAtlas: the atlas '" + std::string(atlasPath) + "' has no sprite '" + std::string(spriteName) +
                            "' (add it to the kit's sources and build the kit again)");
        }
        return sprite;
    };
}

} // namespace engine
