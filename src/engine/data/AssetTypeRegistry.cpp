/*
 * Keeps two program-wide tables, one from asset kind to loader and one from path to a function
 * that makes a named asset. Registration fills them and lookups read them; entries are never
 * replaced or removed, so the first registration of a key holds.
 */
#include "engine/data/AssetTypeRegistry.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/data/Template.h"

namespace engine {
namespace {

struct Tables {
    std::unordered_map<std::string, AssetLoader> loaders;
    std::unordered_map<std::string, std::function<std::unique_ptr<Asset>()>> named;

    // Being built in, this kind is present before any registration, and a later loader for
    // "Template" is refused.
    Tables() { loaders.emplace("Template", &Template::Load); }
};

Tables& Registry() {
    // Built on the first call, so registrations made during static initialisation find the tables
    // ready.
    static Tables tables;
    return tables;
}

} // namespace

bool AssetLoadContext::Fail(std::string field, std::string message) {
    // A later failure overwrites an earlier one. The constant false lets a loader report and give
    // up in one return statement.
    error = ContentError{file, "", std::move(field), std::move(message)};
    return false;
}

void AssetTypeRegistry::RegisterLoader(std::string typeName, AssetLoader loader) {
    if (!loader) return;
    auto& loaders = Registry().loaders;
    if (loaders.contains(typeName)) {
        Debug::LogError("AssetTypeRegistry: the asset kind '" + typeName + "' is already registered; the first stays");
        return;
    }
    loaders.emplace(std::move(typeName), std::move(loader));
}

void AssetTypeRegistry::RegisterNamed(std::string path, std::function<std::unique_ptr<Asset>()> make) {
    if (!make) return;
    auto& named = Registry().named;
    if (named.contains(path)) {
        Debug::LogError("AssetTypeRegistry: the named asset '" + path + "' is already registered; the first stays");
        return;
    }
    named.emplace(std::move(path), std::move(make));
}

const AssetLoader* AssetTypeRegistry::FindLoader(std::string_view typeName) {
    const auto& loaders = Registry().loaders;
    const auto it = loaders.find(std::string(typeName));
    // The pointer stays valid as more loaders are added, because unordered_map does not move its
    // elements when it grows.
    return it != loaders.end() ? &it->second : nullptr;
}

bool AssetTypeRegistry::HasNamed(std::string_view path) { return Registry().named.contains(std::string(path)); }

std::unique_ptr<Asset> AssetTypeRegistry::MakeNamed(std::string_view path) {
    const auto& named = Registry().named;
    const auto it = named.find(std::string(path));
    // Each call runs the maker again and hands the result to the caller; an unknown path gives
    // null.
    return it != named.end() ? it->second() : nullptr;
}

// Rejects the first unknown key but does not ask for the known ones, so an empty object passes.
bool AssetTypeRegistry::CheckFieldsFileKeys(const Json& file, AssetLoadContext& context) {
    for (const auto& [key, value] : file.items()) {
        if (key != "type" && key != "fields") return context.Fail("", "unknown key '" + key + "' (an asset file has \"type\" and \"fields\")");
    }
    return true;
}

} // namespace engine
