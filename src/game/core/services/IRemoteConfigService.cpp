/*
 * Names a fetch status as text, with "Unknown" for a value outside the three enumerators.
 */
#include "game/core/services/IRemoteConfigService.h"

const char* ToString(RemoteFetchStatus status) {
    switch (status) {
    case RemoteFetchStatus::Success: return "Success";
    case RemoteFetchStatus::Failure: return "Failure";
    case RemoteFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}
