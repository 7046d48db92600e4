#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

// An image. Content without art keeps only its name and size; generated images (flag
// atlases, test patterns) also keep their pixels, row by row from the bottom-left corner.
class Texture2D final : public Texture {
public:
    // A texture of that size with no pixels kept.
    Texture2D(std::string name, int width, int height);

    [[nodiscard]] const char* AssetType() const override { return "Texture2D"; }

    // Pixels
    [[nodiscard]] bool hasPixels() const { return !pixels_.empty(); }
    // Clear black outside the image, or when no pixels are kept.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    // Makes the pixel store (transparent black) on first use; outside the image is ignored.
    void SetPixel(int x, int y, Color color);
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Refused (logged, false) unless it holds exactly width x height pixels.
    bool SetPixels32(std::vector<Color32> pixels);
    // Marks the pixels as changed so the window uploads them again.
    void Apply() { ++version_; }
    // Goes up with every Apply; the window compares it with the copy it uploaded.
    [[nodiscard]] std::uint64_t version() const { return version_; }

private:
    [[nodiscard]] bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    std::vector<Color32> pixels_; // empty, or width x height
    std::uint64_t version_ = 0;
};

} // namespace engine
