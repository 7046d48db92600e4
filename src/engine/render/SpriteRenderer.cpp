/*
 * Gives the sprite's local box, where a flip mirrors around the pivot: centre x 1 becomes -1, size
 * unchanged.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    const Sprite* shown = sprite.Get();
    if (shown == nullptr) return Bounds();
    Bounds box = shown->bounds();
    if (flipX) box.center.x = -box.center.x;
    if (flipY) box.center.y = -box.center.y;
    return box;
}

} // namespace engine
