#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name) { SetName(std::move(name)); }

void SpriteAtlas::Add(Sprite* sprite) {
    if (sprite == nullptr) return;
    AddName(sprite->name());
    sprites_.emplace_back(sprite);
}

void SpriteAtlas::AddName(std::string spriteName) {
    if (Contains(spriteName)) return;
    names_.push_back(std::move(spriteName));
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const { return sprite != nullptr && Contains(sprite->name()); }

bool SpriteAtlas::Contains(std::string_view spriteName) const {
    return std::find(names_.begin(), names_.end(), spriteName) != names_.end();
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const Ref<Sprite>& ref : sprites_) {
        Sprite* sprite = ref.Get();
        if (sprite != nullptr && sprite->name() == spriteName) return sprite;
    }
    return nullptr;
}

} // namespace engine
