/*
 * Maps engine textures, by instance id, to GL textures and decides at each lookup whether pixels
 * must be uploaded again. Get compares the version noted at the last upload with the current one,
 * and falls back to a shared 1x1 white texture. Alias puts another owner's GL texture in the same
 * map, marked as not owned, so Sweep and the destructor never delete it. The GL calls need a
 * current context, and a lookup may change the bound texture.
 */
#include "engine/gl/GlTextureCache.h"

#include "engine/render/Texture2D.h"

namespace engine::gl {
namespace {

// Acts on the texture bound to GL_TEXTURE_2D, once its level 0 is uploaded, because the mipmaps
// are built from that image. Magnifying has no mipmap modes, so Trilinear uses GL_LINEAR there.
void ApplySampling(const Texture& texture) {
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Trilinear images (icons drawn at a fraction of their size) sample smaller copies of themselves.
    const bool mipmapped = texture.filterMode == FilterMode::Trilinear;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : texture.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                     : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : entries_) {
        if (e.owned && e.id != 0) glDeleteTextures(1, &e.id);
    }
    if (white_ != 0) glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::White() {
    if (white_ != 0) return white_;
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter expects mipmaps and would leave this single-level texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return white_;
}

void GlTextureCache::Alias(const Texture& texture, GLuint glTexture) {
    Entry& e = entries_[texture.GetInstanceID()];
    // An upload made earlier by Get is freed here, as the entry will no longer own its id.
    if (e.owned && e.id != 0 && e.id != glTexture) glDeleteTextures(1, &e.id);
    e.id = glTexture;
    e.owned = false;
    e.handle = texture.handle();
}

GLuint GlTextureCache::Get(const Texture* texture) {
    if (texture == nullptr) return White();
    auto it = entries_.find(texture->GetInstanceID());
    if (it != entries_.end() && !it->second.owned) return it->second.id;
    const auto* t2d = dynamic_cast<const Texture2D*>(texture);
    if (t2d == nullptr || !t2d->hasPixels()) return White();
    Entry& e = entries_[texture->GetInstanceID()];
    // The id test makes a new entry upload even if the texture's version is 0, the value entries
    // start with.
    if (e.id != 0 && e.version == t2d->version()) return e.id;
    if (e.id == 0) glGenTextures(1, &e.id);
    e.handle = texture->handle();
    e.version = t2d->version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pixels run from the bottom-left corner, as GL expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2d->GetPixels32().data());
    ApplySampling(*t2d);
    return e.id;
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (detail::ResolveHandle(it->second.handle) != nullptr) {
            ++it;
            continue;
        }
        if (it->second.owned && it->second.id != 0) glDeleteTextures(1, &it->second.id);
        it = entries_.erase(it);
    }
}

} // namespace engine::gl
