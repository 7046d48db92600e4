#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Subsystem.h"

namespace engine {

// Makes the asset for a path on first request, or returns null when it has none.
using AssetProvider = std::function<std::unique_ptr<Asset>(std::string_view path)>;

// The world's assets by path ("Vfx/Boom_effect", "UI/Arrow"), filled by code or by providers
// that read content files on first use.
class ResourceStore : public Subsystem {
public:
    void Register(std::string path, std::unique_ptr<Asset> asset);
    [[nodiscard]] Asset* Find(std::string_view path);
    void AddProvider(AssetProvider provider);
    void Clear();
    [[nodiscard]] std::size_t Count() const { return assets_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<AssetProvider> providers_;
};

// Loads assets by path on the current world.
class Resources {
public:
    static void Register(std::string path, std::unique_ptr<Asset> asset);
    static void AddProvider(AssetProvider provider);
    // Null (and an error logged) when nothing is at the path.
    [[nodiscard]] static Asset* LoadAsset(std::string_view path);
    // Null (and an error logged) when nothing is at the path or it is another kind of asset.
    template <class T> [[nodiscard]] static T* Load(std::string_view path);
    // Null without an error: for callers that probe.
    [[nodiscard]] static Asset* TryLoad(std::string_view path);

private:
    static void ReportWrongType(std::string_view path, const Asset& asset);
};

template <class T>
T* Resources::Load(std::string_view path) {
    Asset* asset = LoadAsset(path);
    if (asset == nullptr) return nullptr;
    if (T* typed = dynamic_cast<T*>(asset)) return typed;
    ReportWrongType(path, *asset);
    return nullptr;
}

} // namespace engine
