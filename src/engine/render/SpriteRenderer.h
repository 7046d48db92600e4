#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the world (markers, decals on the ground), tinted by a colour.
class SpriteRenderer final : public Renderer {
public:
    AssetRef<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    ENGINE_COMPONENT(SpriteRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder, sprite, color, flipX, flipY)

protected:
    [[nodiscard]] Bounds localBounds() const override;
};

} // namespace engine
