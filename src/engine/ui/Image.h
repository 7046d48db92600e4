#pragma once
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ImageFill.h"

namespace engine {

// A sprite (or a plain colour without one) drawn over the rect: stretched (Simple), nine-sliced
// by the sprite's border (Sliced), partly shown by a fill (Filled: health bars, timers), or
// repeated at its own size from the rect's bottom-left corner (Tiled: a row of shells). A
// horizontal or vertical fill of a sprite with a border draws it sliced over the filled part, so
// a bar with rounded ends keeps them at every amount.
class Image final : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled, Tiled };

    AssetRef<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;   // Simple and Filled: fit the sprite's shape inside the rect
    bool fillCenter = true;        // Sliced: draw the middle part
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;            // the method's origin enum as an int
    bool fillClockwise = true;     // radial fills
    float fillAmount = 1.0f;       // 0..1 of the fill shown; values outside are clamped where used
    float pixelsPerUnitMultiplier = 1.0f; // Sliced: larger values draw the border thinner
    ENGINE_COMPONENT(Image, color, raycastTarget, sprite, type, preserveAspect, fillCenter, fillMethod, fillOrigin,
                  fillClockwise, fillAmount, pixelsPerUnitMultiplier)

    // Resizes the rect to the sprite's size in canvas units.
    void SetNativeSize();
    // The sprite shown instead of `sprite` while set (a button's pressed or disabled picture);
    // null shows `sprite` again.
    void SetOverrideSprite(Sprite* value) { overrideSprite_ = value; }
    // The sprite drawn now: the override while it is set, else `sprite`.
    [[nodiscard]] Sprite* activeSprite() const;

    // Drawing
    void PopulateMesh(UiMesh& mesh, Color tint) const override;
    [[nodiscard]] Texture* mainTexture() const override;

    // Layout: the sprite's size is the preferred size.
    [[nodiscard]] float LayoutMin(int /*axis*/) const override { return 0.0f; }
    [[nodiscard]] float LayoutPreferred(int axis) const override;
    [[nodiscard]] float LayoutFlexible(int /*axis*/) const override { return -1.0f; }

private:
    // Sprite pixels per canvas unit (the sprite's own density against the canvas's reference).
    [[nodiscard]] float PixelsPerCanvasUnit() const;
    [[nodiscard]] Rect DrawingRect() const;
    [[nodiscard]] Rect SpriteUv() const;
    void AddSliced(UiMesh& mesh, const Rect& r, Color tint) const;
    void AddFilled(UiMesh& mesh, Color tint) const;
    void AddTiled(UiMesh& mesh, Color tint) const;

    Ref<Sprite> overrideSprite_;
};

} // namespace engine
