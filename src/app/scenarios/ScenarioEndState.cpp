/*
 * Reduces what a run saved to one 64-bit hash written as text. EndStateHash feeds a single
 * Fingerprint with the profile text first and then the analytics lines, each passed through
 * Timeless, so a change in content or in line order changes the result.
 */
#include "app/scenarios/ScenarioEndState.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/WholeFile.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameServices.h"

namespace {

// FNV-1a, 64 bits: small, and the same on every machine.
class Fingerprint {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            // Without the cast, a byte above 0x7f would sign-extend where char is signed and flip
            // the upper bits of the state too.
            value_ ^= static_cast<unsigned char>(c);
            value_ *= 0x100000001b3ULL;
        }
        // Keeps ("ab", "c") apart from ("a", "bc").
        value_ ^= 0xff;
        value_ *= 0x100000001b3ULL;
    }
    [[nodiscard]] std::string Hex() const {
        // Sixteen digits and the terminating null.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// An analytics line without the clock reading, which the wall clock sets.
std::string Timeless(const std::string& line) {
    const engine::JsonParseResult parsed = engine::ParseJsonText(line);
    // A line that is no JSON object still counts, hashed as it stands.
    if (!parsed.ok || !parsed.json.is_object()) return line;
    engine::Json event = parsed.json;
    event.erase("time");
    return engine::DumpJsonText(event);
}

} // namespace

std::string EndStateHash(const std::filesystem::path& dataFolder) {
    Fingerprint fingerprint;
    // The marker keeps a profile that could not be read apart from an empty one.
    fingerprint.Add(engine::ReadWholeFile(dataFolder / ProfileFile::saveFileName).value_or("<no profile>"));
    const std::string analytics = engine::ReadWholeFile(dataFolder / LocalServicesSettings{}.analyticsFile).value_or("");
    std::istringstream lines(analytics);
    for (std::string line; std::getline(lines, line);) fingerprint.Add(Timeless(line));
    return fingerprint.Hex();
}
