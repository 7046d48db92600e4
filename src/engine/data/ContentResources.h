#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/core/Subsystem.h"
#include "engine/data/ContentError.h"

namespace engine {

// Lets a world's Resources find content assets by path: "Vfx/Boom_effect" is read, on first
// request, from <content>/resources/Vfx/Boom_effect.json, whose "type" picks the loader
// (AssetTypeRegistry); assets registered by name come first. A file that fails to load logs its
// one error and the request gets null.
class ContentResources final : public Subsystem {
public:
    // Installs the provider on the current world; later calls do nothing. Scene loading and
    // AssetRef call it, so code that loads by path before any scene calls it itself.
    static void Install();

    // Providers for assets that are not JSON files (sound clips, fonts), made for each world that
    // installs content, from the content folder. Process-wide; register before worlds are made.
    using ProviderFactory = std::function<AssetProvider(const std::filesystem::path& contentRoot)>;
    static void AddProviderFactory(ProviderFactory factory);

    struct FileResult {
        std::unique_ptr<Asset> asset; // null unless result.ok
        bool found = false;           // false when there is no file for the path at all
        ContentLoadResult result;
    };
    // Reads resources/<path>.json into a new asset, without registering it (the content check
    // reads every file this way).
    [[nodiscard]] static FileResult LoadFile(std::string_view path);

private:
    bool installed_ = false;
};

} // namespace engine
