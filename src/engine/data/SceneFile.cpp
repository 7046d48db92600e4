/*
 * Reads scene JSON into root objects held outside any scene, then either attaches them to a scene
 * or only checks them. BuildFromJson and ValidateJson share ReadRoots, which checks the file's
 * shape and reports the first fault. The roots vector owns the objects until AttachToScene takes
 * them, so returning early on a fault drops whatever was read. Write goes the other way, from a
 * scene's roots through ObjectFileWriter.
 */
#include "engine/data/SceneFile.h"

#include <memory>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/BulkCreateScope.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/ObjectFileReader.h"
#include "engine/data/ObjectFileWriter.h"

namespace engine {
namespace {

using Roots = std::vector<std::unique_ptr<GameObject>>;

ContentLoadResult FileFault(std::string_view file, std::string message) {
    return ContentLoadResult::Failure(ContentError{std::string(file), "", "", std::move(message)});
}

ContentLoadResult ReadRoots(const Json& json, std::string_view file, Roots& roots) {
    if (!json.is_object()) return FileFault(file, "a scene file is an object with \"objects\"");
    for (const auto& [key, value] : json.items()) {
        if (key != "objects") return FileFault(file, "unknown key '" + key + "' (a scene file has \"objects\")");
    }
    const auto objects = json.find("objects");
    // A missing "objects" key is no fault: {} is a valid scene file that leaves roots empty.
    if (objects == json.end()) return {};
    ContentResources::Install();
    ObjectFileReader reader{std::string(file)};
    roots = reader.ReadObjects(*objects);
    if (reader.Failed()) return ContentLoadResult::Failure(reader.Error());
    return {};
}

} // namespace

void SceneFile::Register(std::string sceneName, int buildIndex, std::string file) {
    // Made before the next line moves file away; a Builder call after that move would capture a
    // moved-from string.
    SceneBuilder builder = Builder(file);
    SceneManager::RegisterScene(SceneInfo{std::move(sceneName), buildIndex, std::move(file), std::move(builder)});
}

SceneBuilder SceneFile::Builder(std::string file) {
    // The closure owns its copy of the file name, because it runs later, when the scene is loaded.
    // A fault is logged here and reaches the scene system only as false.
    return [file = std::move(file)](Scene scene) {
        const ContentLoadResult result = Build(file, scene);
        if (!result) Debug::LogError("SceneFile: " + result.error.ToString());
        return result.ok;
    };
}

ContentLoadResult SceneFile::Build(std::string_view file, Scene scene) {
    Json json;
    if (ContentLoadResult read = ContentFolder::ReadJson(file, json); !read) return read;
    return BuildFromJson(json, file, scene);
}

ContentLoadResult SceneFile::BuildFromJson(const Json& json, std::string_view file, Scene scene) {
    World* world = World::Current();
    if (world == nullptr) return FileFault(file, "no world to build the scene in");
    Roots roots;
    if (ContentLoadResult read = ReadRoots(json, file, roots); !read) return read;
    // Every root is in the scene before the first Awake, so an Awake can find any object of the file.
    const BulkCreateScope bulk(*world);
    // Ownership passes from roots to the scene one object at a time. bulk is destroyed only when
    // the function returns, after the last root is attached.
    for (auto& root : roots) GameObject::AttachToScene(std::move(root), scene);
    return {};
}

ContentLoadResult SceneFile::Validate(std::string_view file) {
    Json json;
    if (ContentLoadResult read = ContentFolder::ReadJson(file, json); !read) return read;
    return ValidateJson(json, file);
}

ContentLoadResult SceneFile::ValidateJson(const Json& json, std::string_view file) {
    Roots roots;
    if (ContentLoadResult read = ReadRoots(json, file, roots); !read) return read;
    // The checker gets plain pointers while roots keeps ownership, so the objects are destroyed on
    // return without ever joining a scene.
    std::vector<const GameObject*> objects;
    for (const auto& root : roots) objects.push_back(root.get());
    if (std::optional<ContentError> fault = ContentValidator::CheckObjects(objects, file)) return ContentLoadResult::Failure(*fault);
    return {};
}

Json SceneFile::Write(Scene scene) {
    std::vector<const GameObject*> roots;
    for (const GameObject* root : scene.GetRootGameObjects()) roots.push_back(root);
    Json out = Json::object();
    out["objects"] = ObjectFileWriter::WriteObjects(roots);
    return out;
}

} // namespace engine
