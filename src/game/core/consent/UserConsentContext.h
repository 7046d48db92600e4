#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/services/IConsentPlatformService.h"

namespace Orvane {

// The consent state: what this run learned from the platform, and the answers kept in the
// settings store across runs. Every write or delete of a key saves the store at once.
class UserConsentContext {
public:
    // Settings-store keys
    static constexpr const char* GdprKey = "cons";       // GDPR answered (present), consent (value above 0)
    static constexpr const char* AttKey = "consatt";     // tracking permission answered (other mobile platform)
    static constexpr const char* CmpKey = "conscmp";     // a consent-screen answer was applied
    static constexpr const char* VersionKey = "consver"; // manager version that last initialised

    explicit UserConsentContext(std::string version) : version(std::move(version)) {}

    // Stored answers
    [[nodiscard]] bool GdprEverAnswered() const;
    [[nodiscard]] bool GdprConsent() const;
    // True writes "cons" = 1; false deletes it.
    void SetGdprConsent(bool consent);
    [[nodiscard]] bool AttEverAnswered() const;
    [[nodiscard]] bool CmpEverShown() const;
    void MarkCmpShown();
    void ForgetCmpShown();
    void StoreVersion();

    // This run
    std::vector<CmpServiceConsent> CmpConsents; // appended at every consent-screen answer
    std::optional<::CmpReadyStatus> CmpReadyStatus; // empty until the platform is ready
    bool CmpInitializationError = false;
    bool isAttShownThisTime = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;
    std::string version;
};

} // namespace Orvane
