/*
 * Keeps an optional pixel store next to the size held by the base class; the store stays empty
 * until the first SetPixel inside the image or an accepted SetPixels32. Neither write raises the
 * version, so a caller finishes a batch of them with Apply.
 */
#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

Color Texture2D::GetPixel(int x, int y) const {
    if (!Inside(x, y) || pixels_.empty()) return Color::clear;
    // Rows follow one another: in an image 4 wide, pixel (1, 2) is element 2 x 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!Inside(x, y)) return;
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), Color32{});
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = Color32(color);
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    const std::size_t expected = static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    if (pixels.size() != expected) {
        Debug::LogError("Texture2D '" + name() + "': got " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(width()) + " x " + std::to_string(height()) + " image; pixels unchanged");
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

} // namespace engine
