#pragma once
#include <functional>

namespace Orvane {

enum class ATTManagerAuthorizationStatus { NotDetermined = 0, Authorised = 1, Denied = 2, Restricted = 3 };

// The tracking-permission dialog of the other mobile platform. This platform asks no permission,
// so every query answers Authorised at once.
class ATTDialog {
public:
    [[nodiscard]] static ATTManagerAuthorizationStatus GetAuthorizationStatus() { return ATTManagerAuthorizationStatus::Authorised; }
    static void RequestAuthorization(const std::function<void(ATTManagerAuthorizationStatus)>& onStatus) {
        if (onStatus) onStatus(ATTManagerAuthorizationStatus::Authorised);
    }
};

} // namespace Orvane
