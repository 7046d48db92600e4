#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/ContentError.h"

namespace engine {

struct ContentCheckReport {
    int filesChecked = 0;
    int filesSkipped = 0;             // kinds of file the check does not read (sounds, fonts)
    std::vector<ContentError> errors; // at most one per file, in file name order
};

// Reads every file of the content folder the way the game would, without waking anything:
// scenes/*.json as scene files, resources/**/*.json as assets (by their "type"), any other .json
// as JSON. Component and asset types must be registered first, as the game registers them.
class ContentValidator {
public:
    // Needs a current world (for the resources that files refer to); makes one if there is none.
    [[nodiscard]] static ContentCheckReport CheckAll();
    // One file by its name in the content folder; nothing when the check skips that kind of file.
    [[nodiscard]] static std::optional<ContentLoadResult> CheckFile(std::string_view name);
};

} // namespace engine
