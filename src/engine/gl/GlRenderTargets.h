#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/gl/GlTarget.h"

namespace engine {
class RenderTexture;
}

namespace engine::gl {

class GlTextureCache;

// The GL targets of render textures: made on first use (again when the texture's size
// changes), shown by materials and raw images in its place, and freed once the texture is gone.
class GlRenderTargets {
public:
    GlRenderTargets() = default;
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Null (logged by GlTarget) when GL refuses the target.
    [[nodiscard]] GlTarget* For(const RenderTexture& texture, GlTextureCache& textures);
    void Sweep();

private:
    struct Entry {
        std::unique_ptr<GlTarget> target;
        ObjectHandle handle;
    };
    std::unordered_map<std::uint64_t, Entry> targets_; // by render texture instance id
};

} // namespace engine::gl
