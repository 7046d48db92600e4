#pragma once
#include <string>
#include <string_view>

#include "engine/base/JsonTypes.h"

// Appends analytics events to a file in the data folder, one JSON object per line:
// {"service":…,"name":…,"parameters":…,"time":…}, time in seconds on the GameServices clock.
// An event the player gave no consent for is written as {"service":…,"name":…,"parameters":{},
// "consent":false,"time":…}. Lines are flushed as they are written, so a crash loses at most the
// line being written.
class JsonLinesEventLog {
public:
    explicit JsonLinesEventLog(std::string fileName) : fileName(std::move(fileName)) {}

    // False (logged once per log, so a full disk doesn't flood the log) when the line could not
    // be written.
    bool Append(std::string_view service, std::string_view name, const engine::Json& parameters);
    // The event's name only, marked as sent without the player's consent.
    bool AppendWithoutConsent(std::string_view service, std::string_view name);

    [[nodiscard]] const std::string& FileName() const { return fileName; }

private:
    bool Write(engine::Json line);

    std::string fileName; // inside the data folder
    bool failureLogged = false;
};
