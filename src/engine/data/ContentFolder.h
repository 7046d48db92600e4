#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/JsonTypes.h"
#include "engine/data/ContentError.h"

namespace engine {

// The folder scenes, templates and assets are read from: "content" under the working directory
// unless the app sets another (--content DIR; tests use the source tree's content/).
//
// Names are relative paths inside the folder ("scenes/Startup.json"); absolute names and names
// that climb out with ".." are refused, so no path written in data can read outside it.
class ContentFolder {
public:
    // Root
    // An empty path goes back to the default. Relative paths are made absolute at once.
    static void SetRoot(const std::filesystem::path& root);
    [[nodiscard]] static std::filesystem::path Root();

    // Queries
    // Root joined with the name; empty (and an error logged) for a refused name.
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view name);
    // Why a name is refused, or empty when it may be used.
    [[nodiscard]] static std::string RefusalOf(std::string_view name);
    // The file name of a resource path: "Vfx/Boom_effect" -> "resources/Vfx/Boom_effect.json".
    [[nodiscard]] static std::string ResourceFileName(std::string_view resourcePath);
    // The whole file; empty when it is missing or unreadable (`whyNot` says which).
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view name, std::string* whyNot = nullptr);
    // The file parsed as JSON into `out`; a fault of the file (missing, unreadable, not JSON) otherwise.
    [[nodiscard]] static ContentLoadResult ReadJson(std::string_view name, Json& out);
};

} // namespace engine
