#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/JsonTypes.h"
#include "engine/core/Asset.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldTypes.h"
#include "engine/data/RecordAsset.h"

namespace engine {

// What a loader gets besides the file's JSON, and where it reports a fault.
struct AssetLoadContext {
    std::string file; // "resources/Vfx/Boom_effect.json"
    std::string path; // "Vfx/Boom_effect"
    ContentError error;

    // Records the fault (in this file) and returns false.
    bool Fail(std::string field, std::string message);
    // Takes the fault a field reader recorded.
    bool Fail(const FieldReader& reader) { return Fail(reader.ErrorPath(), reader.ErrorMessage()); }
};

// Makes an asset from its file's JSON (an object whose "type" chose this loader); null after
// context.Fail(...).
using AssetLoader = std::function<std::unique_ptr<Asset>(const Json& file, AssetLoadContext& context)>;

// Asset kinds by the "type" their files declare, and assets known by name only. Modules register
// their kinds with one line each:
//     AssetTypeRegistry::Register<Material>("Material");            // an Asset with ENGINE_FIELDS
//     AssetTypeRegistry::RegisterRecord<ConsentSettings>("UserConsentSettings"); // a plain record
//     AssetTypeRegistry::RegisterLoader("Mesh", LoadMesh);           // anything else
//     AssetTypeRegistry::RegisterNamed("Primitives/Cube", MakeCube); // no file at all
// A file of the first two kinds is {"type": "<kind>", "fields": {...}} with its fields read
// strictly. "Template" is built in. The registry is process-wide.
class AssetTypeRegistry {
public:
    // Registration
    static void RegisterLoader(std::string typeName, AssetLoader loader);
    template <class A> static void Register(std::string typeName);
    template <class T> static void RegisterRecord(std::string typeName);
    static void RegisterNamed(std::string path, std::function<std::unique_ptr<Asset>()> make);

    // Queries
    [[nodiscard]] static const AssetLoader* FindLoader(std::string_view typeName);
    [[nodiscard]] static bool HasNamed(std::string_view path);
    // Null when no asset of that name is registered.
    [[nodiscard]] static std::unique_ptr<Asset> MakeNamed(std::string_view path);

    // For loaders: checks that the file has only "type" and "fields" and reads the fields into
    // `record`; false with the fault in the context.
    template <class T> static bool ReadFields(const Json& file, T& record, AssetLoadContext& context);

private:
    static bool CheckFieldsFileKeys(const Json& file, AssetLoadContext& context);
};

template <class A> void AssetTypeRegistry::Register(std::string typeName) {
    static_assert(std::is_base_of_v<Asset, A> && std::is_default_constructible_v<A>, "Register takes a default-constructible Asset");
    RegisterLoader(std::move(typeName), [](const Json& file, AssetLoadContext& context) -> std::unique_ptr<Asset> {
        auto asset = std::make_unique<A>();
        if (!ReadFields(file, *asset, context)) return nullptr;
        return asset;
    });
}

template <class T> void AssetTypeRegistry::RegisterRecord(std::string typeName) {
    RegisterLoader(typeName, [typeName](const Json& file, AssetLoadContext& context) -> std::unique_ptr<Asset> {
        auto asset = std::make_unique<RecordAsset<T>>(typeName);
        if (!ReadFields(file, asset->value, context)) return nullptr;
        return asset;
    });
}

template <class T> bool AssetTypeRegistry::ReadFields(const Json& file, T& record, AssetLoadContext& context) {
    if (!CheckFieldsFileKeys(file, context)) return false;
    const auto fields = file.find("fields");
    if (fields == file.end()) return true;
    FieldReader reader;
    if (!ReadRecordFields(*fields, record, reader)) return context.Fail(reader);
    return true;
}

} // namespace engine
