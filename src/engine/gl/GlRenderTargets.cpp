/*
 * Gives each render texture a GL target of its size and registers the colour texture with the
 * texture cache.
 */
#include "engine/gl/GlRenderTargets.h"

#include <algorithm>

#include "engine/gl/GlTextureCache.h"
#include "engine/render/RenderTexture.h"

namespace engine::gl {

GlTarget* GlRenderTargets::For(const RenderTexture& texture, GlTextureCache& textures) {
    Entry& entry = targets_[texture.GetInstanceID()];
    // Compared after clamping, so a zero-sized texture keeps its 1 x 1 target instead of remaking
    // it on each call.
    const int width = std::max(1, texture.width());
    const int height = std::max(1, texture.height());
    if (!entry.target || entry.target->width() != width || entry.target->height() != height) {
        entry.target = std::make_unique<GlTarget>();
        entry.handle = texture.handle();
        if (!entry.target->Create(width, height)) {
            // Left empty so that the next call tries again.
            entry.target.reset();
            return nullptr;
        }
        textures.Alias(texture, entry.target->colorTexture());
    }
    return entry.target.get();
}

void GlRenderTargets::Sweep() {
    std::erase_if(targets_, [](const auto& item) { return detail::ResolveHandle(item.second.handle) == nullptr; });
}

} // namespace engine::gl
