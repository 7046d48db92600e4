#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ContentError.h"

namespace engine {

class GameObject;

struct ContentCheckReport {
    int filesChecked = 0;
    int filesSkipped = 0;             // kinds of file the check does not read (sounds, licences)
    std::vector<ContentError> errors; // at most one per file, in file name order
};

// Reads every file of the content folder the way the game would, without waking anything (a link
// that leads out of the folder is a fault naming it, as the game refuses it):
// files with a registered check by it, scenes/*.json as scene files, resources/**/*.json as
// assets (by their "type"), any other .json as JSON. Component and asset types and the file
// checks must be registered first, as the game registers them.
class ContentValidator {
public:
    // Needs a current world (for the resources that files refer to); makes one if there is none.
    [[nodiscard]] static ContentCheckReport CheckAll();
    // One file by its name in the content folder; nothing when the check skips that kind of file.
    [[nodiscard]] static std::optional<ContentLoadResult> CheckFile(std::string_view name);

    // Files that are not scene or asset JSON (images, shaders) are read by the module that uses
    // them: `check` reads every file whose name ends with `suffix` as the game would. The check
    // registered first among those that fit a name reads it; registering a suffix again replaces
    // its check. Process-wide.
    using FileCheck = std::function<ContentLoadResult(std::string_view name)>;
    static void RegisterFileCheck(std::string suffix, FileCheck check);

    // Scene contracts: what a component needs of the objects around it (a child at a fixed
    // index, a container with children to pick from). Every registered check reads each object
    // of every scene file and template the check reads, roots first; the first fault it returns
    // (its file is filled in, its object path too when left empty) fails the file. Process-wide.
    using ObjectCheck = std::function<std::optional<ContentError>(const GameObject& object)>;
    static void RegisterObjectCheck(ObjectCheck check);
    // The registered checks on `roots` and everything below them; the first fault, or nothing.
    [[nodiscard]] static std::optional<ContentError> CheckObjects(const std::vector<const GameObject*>& roots, std::string_view file);
};

} // namespace engine
