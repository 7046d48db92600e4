/*
 * Answers a world's asset requests from registered names and JSON files. Install adds a provider
 * that tries AssetTypeRegistry::MakeNamed, then LoadFile, which reads the JSON and passes it to
 * LoadParsed for the loader its "type" selects. In a FileResult, found separates a path without a
 * file, which gives a quiet null, from a fault, which the provider logs. Provider factories are
 * process-wide but are run once per world, during Install.
 */
#include "engine/data/ContentResources.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ContentFolder.h"

namespace engine {
namespace {

std::vector<ContentResources::ProviderFactory>& Factories() {
    static std::vector<ContentResources::ProviderFactory> factories;
    return factories;
}

// Paths being loaded right now, outermost first: a template that includes itself, directly or
// through others, would otherwise recurse until the stack runs out.
std::vector<std::string>& LoadingPaths() {
    static std::vector<std::string> paths;
    return paths;
}

// Keeps a path on the list for as long as its load runs and takes it off on every way out,
// exceptions included. A path left behind would make the next request for it look like a cycle.
// The destructor removes the last entry, so scopes must nest.
class LoadingScope {
public:
    explicit LoadingScope(std::string path) { LoadingPaths().push_back(std::move(path)); }
    ~LoadingScope() { LoadingPaths().pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

// With A, B and C loading and B requested again, the text is "B -> C -> B"; A is left out because
// it is not part of the loop.
std::string CycleText(std::string_view path) {
    const auto& paths = LoadingPaths();
    auto it = std::find(paths.begin(), paths.end(), path);
    std::string text;
    for (; it != paths.end(); ++it) text += *it + " -> ";
    return text + std::string(path);
}

ContentResources::FileResult Failed(const std::string& file, std::string message) {
    ContentResources::FileResult result;
    // Marks the path as answered, so that the provider logs the fault instead of treating the file
    // as absent.
    result.found = true;
    result.result = ContentLoadResult::Failure(ContentError{file, "", "", std::move(message)});
    return result;
}

ContentResources::FileResult LoadParsed(const Json& json, std::string_view path, const std::string& file) {
    if (!json.is_object()) return Failed(file, "an asset file is an object with a \"type\"");
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) return Failed(file, "missing \"type\" (the kind of asset, e.g. \"Template\")");
    const std::string& typeName = type->get_ref<const std::string&>();
    const AssetLoader* loader = AssetTypeRegistry::FindLoader(typeName);
    if (loader == nullptr) return Failed(file, "unknown asset type '" + typeName + "'");
    AssetLoadContext context{file, std::string(path), {}};
    ContentResources::FileResult result;
    result.found = true;
    // An exception derived from std::exception becomes an ordinary fault of this file, so the
    // caller still gets a FileResult.
    try {
        result.asset = (*loader)(json, context);
    } catch (const std::exception& e) {
        return Failed(file, "loading a " + typeName + " threw: " + e.what());
    }
    // The null asset decides, not the recorded error. A loader that returned null without a
    // message gets a general one, so the log names a cause.
    if (result.asset == nullptr) {
        if (context.error.message.empty()) context.error = ContentError{file, "", "", "the " + typeName + " loader refused the file"};
        result.result = ContentLoadResult::Failure(context.error);
    }
    return result;
}

} // namespace

void ContentResources::Install() {
    World* world = World::Current();
    if (world == nullptr) return;
    ContentResources& self = world->GetSubsystem<ContentResources>();
    if (self.installed_) return;
    // Set before the factories run, so an Install call made by one of them for the same world
    // returns at once.
    self.installed_ = true;
    ResourceStore& store = world->GetSubsystem<ResourceStore>();
    store.AddProvider([](std::string_view path) -> std::unique_ptr<Asset> {
        if (std::unique_ptr<Asset> named = AssetTypeRegistry::MakeNamed(path)) return named;
        FileResult loaded = LoadFile(path);
        if (!loaded.found) return nullptr;
        if (!loaded.result) {
            Debug::LogError("ContentResources: " + loaded.result.error.ToString());
            return nullptr;
        }
        return std::move(loaded.asset);
    });
    const std::filesystem::path root = ContentFolder::Root();
    for (const ProviderFactory& factory : Factories()) {
        // A factory may return an empty provider to add nothing for this world. The root it
        // receives is the one in force now, while LoadFile asks for the root on each load.
        if (AssetProvider provider = factory(root)) store.AddProvider(std::move(provider));
    }
}

void ContentResources::AddProviderFactory(ProviderFactory factory) {
    // An empty factory is dropped, as calling it in Install would throw.
    if (factory) Factories().push_back(std::move(factory));
}

ContentResources::FileResult ContentResources::LoadFile(std::string_view path) {
    const std::string file = ContentFolder::ResourceFileName(path);
    const std::string refusal = ContentFolder::RefusalOf(file);
    if (!refusal.empty()) return Failed(file, "refused resource path '" + std::string(path) + "': " + refusal);
    std::error_code ec;
    // An error while looking at the file counts as no file.
    if (!std::filesystem::is_regular_file(ContentFolder::Root() / file, ec)) return {};
    // Tested before the file is read, so a cycle ends without parsing the same file again.
    if (std::find(LoadingPaths().begin(), LoadingPaths().end(), path) != LoadingPaths().end())
        return Failed(file, "includes itself: " + CycleText(path));
    Json json;
    if (ContentLoadResult read = ContentFolder::ReadJson(file, json); !read) {
        FileResult result;
        result.found = true;
        result.result = std::move(read);
        return result;
    }
    // Needs a name: an unnamed temporary would end on this line, before the loader requests other
    // assets.
    const LoadingScope scope{std::string(path)};
    return LoadParsed(json, path, file);
}

} // namespace engine
