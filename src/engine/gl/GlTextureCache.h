#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {
class Texture;
}

namespace engine::gl {

// GPU copies of textures with pixels, uploaded on first use and again after Apply().
// Textures without pixels (and null) draw as plain white.
class GlTextureCache {
public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    [[nodiscard]] GLuint Get(const Texture* texture);
    [[nodiscard]] GLuint White();
    void Sweep();
    // Lets off-screen targets stand in for the render textures they draw into.
    void Alias(const Texture& texture, GLuint glTexture);

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        ObjectHandle handle;
        bool owned = true;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint white_ = 0;
};

} // namespace engine::gl
