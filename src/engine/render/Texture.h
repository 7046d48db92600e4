#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Anything a material or sprite can sample: an image or a render target, with its size in
// pixels and how it is sampled.
class Texture : public Asset {
public:
    [[nodiscard]] const char* AssetType() const override { return "Texture"; }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    // Sizes below 0 are stored as 0.
    Texture(std::string name, int width, int height);
    void SetSize(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
