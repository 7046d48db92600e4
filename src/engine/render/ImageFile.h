#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/data/ContentError.h"

namespace engine {

class Texture2D;

// PNG images of the content folder (icons, flags, atlases) as textures that keep their pixels.
class ImageFile {
public:
    // Sides of the texture that stands in for an image that cannot be read.
    static constexpr int kMissingSize = 8;

    // The image `name` of the content folder ("resources/Flags/fr.png"), called `textureName`.
    // A file that is missing or not a readable PNG gives a magenta texture and an error naming
    // the file and the fault: the game shows the gap instead of stopping.
    [[nodiscard]] static std::unique_ptr<Texture2D> LoadTexture(std::string_view name, std::string textureName);
    // The image as LoadTexture reads it; null with the fault in `whyNot` (nothing logged) when it cannot.
    [[nodiscard]] static std::unique_ptr<Texture2D> ReadTexture(std::string_view name, std::string textureName, std::string& whyNot);
    // Reads the file as LoadTexture does; the fault, naming the file, when it cannot.
    [[nodiscard]] static ContentLoadResult Check(std::string_view name);
    // Finds "Flags/fr" as resources/Flags/fr.png when there is no asset file of that path.
    [[nodiscard]] static AssetProvider FileProvider(std::filesystem::path contentRoot);
};

} // namespace engine
