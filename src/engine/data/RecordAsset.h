#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/data/ContentResources.h"

namespace engine {

// A plain record (ENGINE_FIELDS) kept as an asset by path: settings assets, tables, catalogues.
// Registered with AssetTypeRegistry::RegisterRecord<T>("KindName").
template <class T>
class RecordAsset final : public Asset {
public:
    explicit RecordAsset(std::string typeName, T initial = T{}) : value(std::move(initial)), typeName_(std::move(typeName)) {}

    [[nodiscard]] const char* AssetType() const override { return typeName_.c_str(); }

    // The record at a resource path, or null (and an error logged) when there is none of this kind.
    [[nodiscard]] static const T* Load(std::string_view path) {
        ContentResources::Install();
        const RecordAsset* asset = Resources::Load<RecordAsset>(path);
        return asset != nullptr ? &asset->value : nullptr;
    }

    T value;

private:
    std::string typeName_;
};

} // namespace engine
