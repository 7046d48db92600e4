#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/data/ContentResources.h"

namespace engine {

// A field that names an asset by its resource path ("Vfx/Boom_effect", "Materials/Sand"). Data
// writes the path; the asset is found through Resources on first use (scene and template loading
// resolve it at once, so a wrong path is a load error) and read as null once unloaded.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path_(std::move(path)) {}
    // An asset that code already holds; its registered path is what data will write.
    AssetRef(T* asset) : cached_(asset) {
        if (asset != nullptr) path_ = asset->path();
    }

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool IsEmpty() const { return path_.empty() && cached_.IsNull(); }

    // Null (and an error logged by Resources) when nothing of the right kind is at the path.
    [[nodiscard]] T* Get() const;
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Used by loaders that resolved the path already.
    void Set(std::string path, T* asset) {
        path_ = std::move(path);
        cached_ = asset;
    }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.path_ == b.path_; }

private:
    std::string path_;
    mutable Ref<T> cached_;
};

template <class T>
T* AssetRef<T>::Get() const {
    if (T* asset = cached_.Get()) return asset;
    if (path_.empty()) return nullptr;
    ContentResources::Install();
    T* loaded = Resources::Load<T>(path_);
    cached_ = loaded;
    return loaded;
}

} // namespace engine
