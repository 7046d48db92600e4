/*
 * Builds sprites and converts their pixel region into texture coordinates and a world-size box.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    std::unique_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = texture;
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    if (texture != nullptr) sprite->SetName(texture->name());
    return sprite;
}

Rect Sprite::uvRect() const {
    const Texture2D* texture = texture_.Get();
    if (texture == nullptr || texture->width() == 0 || texture->height() == 0) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // On a 256 x 128 texture the region (64, 0, 32, 32) becomes (0.25, 0, 0.125, 0.25).
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    // The pivot sits at the origin: 200 x 100 pixels at 100 per unit with pivot (0, 0.5) give size
    // (2, 1) and centre (1, 0).
    const Vector3 centre((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(centre, size);
}

} // namespace engine
