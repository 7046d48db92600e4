#pragma once
#include <string>
#include <string_view>

#include "engine/base/JsonTypes.h"

// Appends analytics events to a file in the data folder, one JSON object per line:
// {"service":…,"name":…,"parameters":…,"time":…}, time in seconds on the GameServices clock.
// Lines are flushed as they are written, so a crash loses at most the line being written.
class JsonLinesEventLog {
public:
    explicit JsonLinesEventLog(std::string fileName) : fileName(std::move(fileName)) {}

    // False (logged once per log, so a full disk doesn't flood the log) when the line could not
    // be written.
    bool Append(std::string_view service, std::string_view name, const engine::Json& parameters);

    [[nodiscard]] const std::string& FileName() const { return fileName; }

private:
    std::string fileName; // inside the data folder
    bool failureLogged = false;
};
