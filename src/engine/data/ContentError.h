#pragma once
#include <string>

namespace engine {

// One fault in a content file, named so its author can find it:
//     scenes/Level1.json: object 'Level/Enemies/Mech1', field 'Mech.speed': expected number
struct ContentError {
    std::string file;       // relative to the content folder
    std::string objectPath; // names from the file's root object; empty for faults of the file itself
    std::string field;      // "Mech.waypoints[2]", "position", "components[1]"; empty when none applies
    std::string message;

    [[nodiscard]] std::string ToString() const;
};

// Whether a content file was read; `error` says why not.
struct ContentLoadResult {
    bool ok = true;
    ContentError error;

    [[nodiscard]] explicit operator bool() const { return ok; }
    [[nodiscard]] static ContentLoadResult Failure(ContentError error) { return {false, std::move(error)}; }
};

} // namespace engine
