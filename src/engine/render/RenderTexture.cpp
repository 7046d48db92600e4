/*
 * Passes name and size to the base texture and settles the depth: 32 becomes 24.
 */
#include "engine/render/RenderTexture.h"

#include <utility>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(std::move(name), width, height), depth_(depthBits == 0 || depthBits == 16 ? depthBits : 24) {}

} // namespace engine
