#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// An off-screen target a camera draws into and a material or raw image then shows.
// Headless it is only its description; the window makes the GL target on first use.
class RenderTexture final : public Texture {
public:
    // depthBits: 0, 16 or 24 (others are stored as 24).
    RenderTexture(int width, int height, int depthBits, std::string name = "RenderTexture");

    [[nodiscard]] const char* AssetType() const override { return "RenderTexture"; }

    [[nodiscard]] int depth() const { return depth_; }
    // Created when a camera first draws into it, or on request; Release frees the GL target
    // and the next use makes it again.
    [[nodiscard]] bool IsCreated() const { return isCreated_; }
    void Create() { isCreated_ = true; }
    void Release() { isCreated_ = false; }

private:
    int depth_ = 24; // bits of the depth buffer, 0 for none
    bool isCreated_ = false;
};

} // namespace engine
