/*
 * Turns PNG files from the content folder into textures. Read fetches the bytes and Decode unpacks
 * them; ReadTexture, LoadTexture and Check all go through that pair, so they accept the same files
 * and get the reason for a refusal in `whyNot`. On failure ReadTexture returns null, while
 * LoadTexture logs and substitutes a magenta texture. FileProvider wraps LoadTexture for asset
 * paths.
 */
#include "engine/render/ImageFile.h"

#include <optional>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/base/Log.h"
#include "engine/data/ContentFolder.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Larger images than this a side are refused: no icon or atlas of the game comes near it, and a
// damaged header must not ask for gigabytes.
constexpr int kLargestSide = 8192;
// Nor a file larger than this: it is refused unread, so its byte count also fits the decoder's int.
constexpr std::uintmax_t kLargestFileBytes = 64u << 20;
constexpr std::string_view kResources = "resources/";
constexpr std::string_view kPng = ".png";

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; // from the bottom-left corner, as textures keep them
};

std::optional<Decoded> Decode(const std::string& bytes, std::string& whyNot) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // This call reads only the header, so the size limit below is applied before any memory is
    // taken for pixels.
    if (bytes.empty() || stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        whyNot = std::string("not a readable PNG (") + (bytes.empty() ? "empty file" : stbi_failure_reason()) + ")";
        return std::nullopt;
    }
    if (width > kLargestSide || height > kLargestSide) {
        whyNot = std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than " + std::to_string(kLargestSide) + " a side";
        return std::nullopt;
    }
    // The 4 asks for RGBA whatever the file holds, so the copy loop can step four bytes per pixel;
    // images without alpha come out opaque. `channels` still receives the file's own count.
    stbi_uc* rgba = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (rgba == nullptr) {
        whyNot = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Decoded image{width, height, std::vector<Color32>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
    // PNG rows run from the top.
    for (int y = 0; y < height; ++y) {
        // With height 3, y 0 reads file row 2 and y 2 reads file row 0.
        const stbi_uc* row = rgba + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = row + static_cast<std::size_t>(x) * 4;
            image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                Color32(p[0], p[1], p[2], p[3]);
        }
    }
    // The decoder's buffer belongs to this function; the returns above happen before it exists.
    stbi_image_free(rgba);
    return image;
}

std::optional<Decoded> Read(std::string_view name, std::string& whyNot) {
    const std::optional<std::string> bytes = ContentFolder::ReadText(name, &whyNot, kLargestFileBytes);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, whyNot);
}

} // namespace

std::unique_ptr<Texture2D> ImageFile::ReadTexture(std::string_view name, std::string textureName, std::string& whyNot) {
    std::optional<Decoded> image = Read(name, whyNot);
    if (!image) return nullptr;
    auto texture = std::make_unique<Texture2D>(std::move(textureName), image->width, image->height);
    texture->SetPixels32(std::move(image->pixels));
    return texture;
}

std::unique_ptr<Texture2D> ImageFile::LoadTexture(std::string_view name, std::string textureName) {
    std::string whyNot;
    // `textureName` is passed as a copy because the magenta fallback still needs it.
    if (std::unique_ptr<Texture2D> texture = ReadTexture(name, textureName, whyNot)) return texture;
    Debug::LogError("ImageFile: " + std::string(name) + ": " + whyNot + "; shown magenta");
    auto missing = std::make_unique<Texture2D>(std::move(textureName), kMissingSize, kMissingSize);
    missing->SetPixels32(std::vector<Color32>(kMissingSize * kMissingSize, Color32(255, 0, 255, 255)));
    return missing;
}

ContentLoadResult ImageFile::Check(std::string_view name) {
    std::string whyNot;
    // Decodes the whole image and drops it, so damage beyond the header can be found too.
    if (Read(name, whyNot)) return {};
    return ContentLoadResult::Failure(ContentError{std::string(name), "", "", whyNot});
}

AssetProvider ImageFile::FileProvider(std::filesystem::path contentRoot) {
    return [root = std::move(contentRoot)](std::string_view path) -> std::unique_ptr<Asset> {
        const std::string name = std::string(kResources) + std::string(path) + std::string(kPng);
        // An empty refusal means the name is allowed; this is settled before the disk is touched.
        if (!ContentFolder::RefusalOf(name).empty()) return nullptr;
        std::error_code ec;
        // With `ec` a file system error reads as "no such file" instead of throwing. A missing
        // file gives null, but one that exists and cannot be decoded gives the magenta texture.
        if (!std::filesystem::is_regular_file(root / name, ec)) return nullptr;
        // Path "ui/star" loads "resources/ui/star.png" and names the texture "star".
        const std::size_t slash = path.rfind('/');
        return LoadTexture(name, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    };
}

} // namespace engine
