/*
 * Builds the mesh and the layout size of a picture from the sprite shown now. PopulateMesh picks a
 * drawing path by type, and straight fills of bordered sprites continue into the nine-part path
 * that sliced images use. Border widths, tile sizes, native size and preferred size share one
 * conversion from sprite pixels to canvas units. Nothing is cached between calls, so each works
 * from the current fields, sprite and rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect MapRect(const Rect& outer, float x0, float y0, float x1, float y1) {
    return Rect::MinMaxRect(outer.x + outer.width * x0, outer.y + outer.height * y0, outer.x + outer.width * x1,
                            outer.y + outer.height * y1);
}

// Shrinks both borders of one axis proportionally when the rect is too small for them.
void FitBorders(float& low, float& high, float size) {
    const float total = low + high;
    if (total <= size || total <= 0.0f) return;
    // Borders of 10 and 30 in a size of 20 scale by 0.5 to 5 and 15, so they meet without
    // overlapping.
    const float scale = size / total;
    low *= scale;
    high *= scale;
}

} // namespace

Sprite* Image::activeSprite() const {
    // An override that yields null falls through to the sprite field. Size, uv and texture follow
    // the same choice because they all ask here.
    if (Sprite* shown = overrideSprite_.Get()) return shown;
    return sprite.Get();
}

// Without a sprite and a canvas the result is just the multiplier. A sprite of density 200 against
// a reference of 100 gives 2, so 64 pixels cover 32 units.
float Image::PixelsPerCanvasUnit() const {
    const Sprite* s = activeSprite();
    const Canvas* c = canvas();
    const float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
    const float density = s != nullptr ? s->pixelsPerUnit() : 100.0f;
    const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    return density / reference * multiplier;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rect = rectTransform();
    if (s == nullptr || rect == nullptr) return;
    // Dividing the multiplier out again leaves it to affect borders and tiles but not the native
    // size.
    const float density = PixelsPerCanvasUnit() / (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
    // The size delta is the whole size only while both anchors sit at one point, so they are
    // joined first.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(s->rect().size() / density);
}

float Image::LayoutPreferred(int axis) const {
    const Sprite* s = activeSprite();
    // Zero is a real opinion, unlike a negative value, so an image without a sprite asks for no
    // room.
    if (s == nullptr) return 0.0f;
    const float density = PixelsPerCanvasUnit() / (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
    return s->rect().size()[axis] / density;
}

Texture* Image::mainTexture() const {
    const Sprite* s = activeSprite();
    return s != nullptr ? s->texture() : nullptr;
}

Rect Image::SpriteUv() const {
    const Sprite* s = activeSprite();
    return s != nullptr ? s->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return Rect();
    Rect r = rt->rect();
    const Sprite* s = activeSprite();
    if (!preserveAspect || s == nullptr || s->rect().width <= 0.0f || s->rect().height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // The shape is kept inside the rect, anchored at the pivot.
    if (spriteRatio > rectRatio) {
        const float oldHeight = r.height;
        // A 2:1 sprite in a 100 by 100 rect becomes 50 high, and with pivot y 0.5 it moves up by
        // 25.
        r.height = r.width / spriteRatio;
        r.y += (oldHeight - r.height) * pivot.y;
    } else {
        const float oldWidth = r.width;
        r.width = r.height * spriteRatio;
        r.x += (oldWidth - r.width) * pivot.x;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh, Color tint) const {
    const Color c = color * tint;
    switch (type) {
    case Type::Simple: mesh.AddQuad(DrawingRect(), SpriteUv(), c); return;
    case Type::Sliced:
        // preserveAspect has no effect on this path or the tiled one, as both take the full rect.
        if (const RectTransform* rt = rectTransform()) AddSliced(mesh, rt->rect(), c);
        return;
    case Type::Filled: AddFilled(mesh, c); return;
    case Type::Tiled: AddTiled(mesh, c); return;
    }
}

void Image::AddFilled(UiMesh& mesh, Color tint) const {
    const Rect position = DrawingRect();
    const Sprite* s = activeSprite();
    const bool straight = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    if (straight && s != nullptr && s->border().sqrMagnitude() > 0.0f) {
        // The filled part is a shorter bar of the same shape, not the bar cut off.
        const float a = Mathf::Clamp01(fillAmount);
        if (a <= 0.0f) return;
        Rect part = position;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = position.width * a;
            // At amount 0.25 a 200 wide bar is 50 wide, and from the right it starts 150 along.
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) part.x = position.xMax() - part.width;
        } else {
            part.height = position.height * a;
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) part.y = position.yMax() - part.height;
        }
        AddSliced(mesh, part, tint);
        return;
    }
    const Rect uv = SpriteUv();
    for (const std::vector<Vector2>& unit : ImageFill::Polygons(fillMethod, fillOrigin, fillAmount, fillClockwise)) {
        std::vector<Vector2> points;
        points.reserve(unit.size());
        // Unit points stretch with the rect, so in a 200 by 100 rect a 45 degree edge runs along
        // (200, 100).
        for (const Vector2 p : unit) points.emplace_back(position.x + p.x * position.width, position.y + p.y * position.height);
        mesh.AddConvexPolygon(points, position, uv, tint);
    }
}

void Image::AddTiled(UiMesh& mesh, Color tint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const Sprite* s = activeSprite();
    const float density = PixelsPerCanvasUnit();
    const float tileWidth = s != nullptr ? s->rect().width / density : 0.0f;
    const float tileHeight = s != nullptr ? s->rect().height / density : 0.0f;
    // A tile far smaller than the rect would make a mesh of millions of quads: it is stretched instead.
    constexpr float kMostTiles = 4096.0f;
    // A missing sprite has tile size 0 and ends here too; the size tests must come before the
    // divisions.
    if (tileWidth <= 0.0f || tileHeight <= 0.0f ||
        std::ceil(r.width / tileWidth) * std::ceil(r.height / tileHeight) > kMostTiles) {
        mesh.AddQuad(r, SpriteUv(), tint);
        return;
    }
    const Rect uv = SpriteUv();
    // The small tolerance keeps rounding from adding a sliver of a row after the last full one.
    for (float y = r.y; y < r.yMax() - 1e-4f; y += tileHeight) {
        const float h = Mathf::Min(tileHeight, r.yMax() - y);
        for (float x = r.x; x < r.xMax() - 1e-4f; x += tileWidth) {
            // In a 250 wide rect with tiles of 100 the widths are 100, 100 and 50, the last with
            // half the uv width.
            const float w = Mathf::Min(tileWidth, r.xMax() - x);
            // The last tile of a row or column shows only the part of the sprite that fits.
            mesh.AddQuad(Rect(x, y, w, h), Rect(uv.x, uv.y, uv.width * w / tileWidth, uv.height * h / tileHeight), tint);
        }
    }
}

void Image::AddSliced(UiMesh& mesh, const Rect& r, Color tint) const {
    const Sprite* s = activeSprite();
    if (s == nullptr || s->border().sqrMagnitude() <= 0.0f || s->rect().width <= 0.0f || s->rect().height <= 0.0f) {
        mesh.AddQuad(r, SpriteUv(), tint);
        return;
    }
    const Vector4 pixels = s->border(); // left, bottom, right, top
    const float density = PixelsPerCanvasUnit();
    float left = pixels.x / density, bottom = pixels.y / density, right = pixels.z / density, top = pixels.w / density;
    FitBorders(left, right, r.width);
    FitBorders(bottom, top, r.height);
    const Rect uv = s->uvRect();
    const Vector2 spriteSize = s->rect().size();
    // Cut lines across the rect and the sprite's uv region, as fractions 0..1 of each.
    const std::array<float, 4> xs{0.0f, r.width > 0.0f ? left / r.width : 0.0f, r.width > 0.0f ? 1.0f - right / r.width : 1.0f, 1.0f};
    const std::array<float, 4> ys{0.0f, r.height > 0.0f ? bottom / r.height : 0.0f, r.height > 0.0f ? 1.0f - top / r.height : 1.0f, 1.0f};
    // The uv cuts use the unfitted pixel borders, so squeezed corners still show their whole
    // picture. A 16 pixel border of a 64 pixel sprite cuts at 0.25 here, but at 0.0625 across a
    // 256 unit rect at density 1.
    const std::array<float, 4> us{0.0f, pixels.x / spriteSize.x, 1.0f - pixels.z / spriteSize.x, 1.0f};
    const std::array<float, 4> vs{0.0f, pixels.y / spriteSize.y, 1.0f - pixels.w / spriteSize.y, 1.0f};
    for (std::size_t yi = 0; yi < 3; ++yi) {
        for (std::size_t xi = 0; xi < 3; ++xi) {
            // This also holds for bordered straight fills, which arrive here from AddFilled.
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            const Rect part = MapRect(r, xs[xi], ys[yi], xs[xi + 1], ys[yi + 1]);
            // Absent borders, or a middle squeezed to nothing by the fitting, would otherwise add
            // empty quads.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            mesh.AddQuad(part, MapRect(uv, us[xi], vs[yi], us[xi + 1], vs[yi + 1]), tint);
        }
    }
}

} // namespace engine
