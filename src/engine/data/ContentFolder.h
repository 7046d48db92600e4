#pragma once
#include <cstdint>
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
// that climb out with ".." are refused, and so is a name that a symbolic link on the way leads out
// of the folder (a scene, a UI folder or a font linked from elsewhere), so no path written in data
// or laid in the folder can read outside it. Each file is read only up to the cap its kind has.
class ContentFolder {
public:
    // Larger than any scene, table, template or shader we ship many times over; a file beyond it
    // is refused before it is read (a sparse 2 GiB file would otherwise take 2 GB and seconds).
    static constexpr std::uintmax_t maxFileBytes = 64u << 20;

    // Root
    // An empty path goes back to the default. Relative paths are made absolute at once.
    static void SetRoot(const std::filesystem::path& root);
    [[nodiscard]] static std::filesystem::path Root();

    // Queries
    // Root joined with the name, every link on the way followed; empty (and an error logged) for
    // a refused name or one that leads out of the folder.
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view name);
    // Why a name is refused as written, or empty when it may be used (links are not followed).
    [[nodiscard]] static std::string RefusalOf(std::string_view name);
    // `name` under `root` (this folder's root, or another folder content is read from, such as the
    // built clips), every link on the way followed; empty with `whyNot` set when the name is
    // refused or the resolved path is not inside `root`.
    [[nodiscard]] static std::filesystem::path ResolveIn(const std::filesystem::path& root, std::string_view name,
                                                         std::string* whyNot = nullptr);
    // The file name of a resource path: "Vfx/Boom_effect" -> "resources/Vfx/Boom_effect.json".
    [[nodiscard]] static std::string ResourceFileName(std::string_view resourcePath);
    // The whole file; empty when it is missing, refused, larger than `maxBytes` (refused unread) or
    // unreadable (`whyNot` says which).
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view name, std::string* whyNot = nullptr,
                                                             std::uintmax_t maxBytes = maxFileBytes);
    // The file parsed as JSON into `out`; a fault of the file (missing, unreadable, not JSON) otherwise.
    [[nodiscard]] static ContentLoadResult ReadJson(std::string_view name, Json& out);
};

} // namespace engine
