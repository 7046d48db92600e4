/*
 * Draws a texture as a single quad and derives its preferred size from the texture's pixels and
 * the part of it shown.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh, Color tint) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    mesh.AddQuad(rect->rect(), uvRect, color * tint);
}

float RawImage::LayoutPreferred(int axis) const {
    const Texture* t = texture.Get();
    if (t == nullptr) return 0.0f;
    const float size = static_cast<float>(axis == 0 ? t->width() : t->height());
    // A negative uvRect extent still gives a positive size: 256 pixels at -0.5 give 128.
    return size * std::fabs(axis == 0 ? uvRect.width : uvRect.height);
}

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || texture.Get() == nullptr) return;
    // With both anchors at one point the size delta is the whole size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(LayoutPreferred(0), LayoutPreferred(1)));
}

} // namespace engine
