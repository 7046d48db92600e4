/*
 * Stores a texture's name and pixel size, raising negative sizes to 0 so that size products stay
 * non-negative.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(std::string name, int width, int height) {
    SetName(std::move(name));
    SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

} // namespace engine
