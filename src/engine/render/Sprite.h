#pragma once
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture shown by UI images and sprite renderers.
class Sprite final : public Asset {
public:
    // rect: the region in texture pixels from the bottom-left corner. pivot: 0..1 across the
    // region ((0.5, 0.5) is the centre). border: left, bottom, right, top in pixels, the edges a
    // sliced image keeps unstretched. A pixelsPerUnit of 0 or less is stored as 100.
    [[nodiscard]] static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot,
                                                        float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero);

    [[nodiscard]] const char* AssetType() const override { return "Sprite"; }

    // Null once the texture is gone.
    [[nodiscard]] Texture2D* texture() const { return texture_.Get(); }
    [[nodiscard]] Rect rect() const { return rect_; }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
    [[nodiscard]] Vector4 border() const { return border_; }
    // The region in 0..1 texture coordinates; the whole texture when it is gone or empty.
    [[nodiscard]] Rect uvRect() const;
    // In world units around the pivot, as a sprite renderer shows it (depth 0).
    [[nodiscard]] Bounds bounds() const;

private:
    Sprite() = default;

    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

} // namespace engine
