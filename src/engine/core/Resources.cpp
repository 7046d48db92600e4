/*
 * Stores assets by path and fills gaps from providers on lookup. The static Resources functions
 * forward to the current world's store; without a world, registrations are discarded and loads
 * give null.
 */
#include "engine/core/Resources.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

void ResourceStore::Register(std::string path, std::unique_ptr<Asset> asset) {
    if (asset == nullptr) return;
    asset->path_ = path;
    // An unnamed asset takes the last part of its path: "Vfx/Boom_effect" gives "Boom_effect".
    if (asset->name().empty()) {
        const std::size_t slash = path.rfind('/');
        asset->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    // Registering a path again destroys the asset held there before, so raw pointers to it dangle.
    assets_[std::move(path)] = std::move(asset);
}

Asset* ResourceStore::Find(std::string_view path) {
    const std::string key(path);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();
    // Providers are asked in the order they were added, and the first asset made is stored, so
    // later lookups return the same one. A miss is not remembered: the next lookup asks them all
    // again.
    for (std::size_t i = 0; i < providers_.size(); ++i) {
        std::unique_ptr<Asset> made = providers_[i](path);
        if (made == nullptr) continue;
        Asset* raw = made.get();
        Register(key, std::move(made));
        return raw;
    }
    return nullptr;
}

void ResourceStore::AddProvider(AssetProvider provider) {
    if (provider) providers_.push_back(std::move(provider));
}

// Providers stay, so a cleared path can be made anew on its next lookup.
void ResourceStore::Clear() { assets_.clear(); }

void Resources::Register(std::string path, std::unique_ptr<Asset> asset) {
    if (World* world = World::Current()) world->GetSubsystem<ResourceStore>().Register(std::move(path), std::move(asset));
}

void Resources::AddProvider(AssetProvider provider) {
    if (World* world = World::Current()) world->GetSubsystem<ResourceStore>().AddProvider(std::move(provider));
}

Asset* Resources::TryLoad(std::string_view path) {
    World* world = World::Current();
    return world != nullptr ? world->GetSubsystem<ResourceStore>().Find(path) : nullptr;
}

Asset* Resources::LoadAsset(std::string_view path) {
    Asset* asset = TryLoad(path);
    if (asset == nullptr) Debug::LogError("Resources: nothing at path '" + std::string(path) + "'");
    return asset;
}

void Resources::ReportWrongType(std::string_view path, const Asset& asset) {
    Debug::LogError("Resources: '" + std::string(path) + "' is a " + asset.AssetType() + ", not the kind asked for");
}

} // namespace engine
