#pragma once
#include <string>
#include <string_view>

#include "engine/base/JsonTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentError.h"

namespace engine {

// Scenes kept as content files: {"objects": [<object entries>]} (see ObjectFileReader for an
// entry), e.g. scenes/Startup.json under the content folder. Every object of the file is built
// before any of them wakes; then they wake in file order, and Start follows before the first
// update. A file with a fault builds nothing: its one error is logged and the scene does not start.
class SceneFile {
public:
    // Registration
    // Adds the scene to the build list: loading it by index or name builds the file's objects.
    static void Register(std::string sceneName, int buildIndex, std::string file);
    [[nodiscard]] static SceneBuilder Builder(std::string file);

    // Building into a loaded scene (what the builder does)
    static ContentLoadResult Build(std::string_view file, Scene scene);
    // `file` only names the source in errors.
    static ContentLoadResult BuildFromJson(const Json& json, std::string_view file, Scene scene);

    // Checking without building live objects: no component callback runs.
    [[nodiscard]] static ContentLoadResult Validate(std::string_view file);
    [[nodiscard]] static ContentLoadResult ValidateJson(const Json& json, std::string_view file);

    // Writing: the scene's root objects as a scene file (a debug dump, or content written back).
    [[nodiscard]] static Json Write(Scene scene);
};

} // namespace engine
