#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Texture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// A texture (a render target, a generated picture) drawn over the rect, showing `uvRect` of it.
class RawImage final : public Graphic, public ILayoutElement {
public:
    AssetRef<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    ENGINE_COMPONENT(RawImage, color, raycastTarget, texture, uvRect)

    void PopulateMesh(UiMesh& mesh, Color tint) const override;
    [[nodiscard]] Texture* mainTexture() const override { return texture.Get(); }
    // Resizes the rect to the shown part of the texture, one pixel per unit.
    void SetNativeSize();

    [[nodiscard]] float LayoutMin(int /*axis*/) const override { return 0.0f; }
    [[nodiscard]] float LayoutPreferred(int axis) const override;
    [[nodiscard]] float LayoutFlexible(int /*axis*/) const override { return -1.0f; }
};

} // namespace engine
