/*
 * Init only stores its completion; FinishInit updates the state first and then calls it, after a
 * failure as well.
 */
#include "game/core/services/RecordingAppEventService.h"

#include <utility>

void RecordingAppEventService::Init(InitCompletion done, HideHandler /*onHide*/) {
    ++initRequests;
    pendingInit = std::move(done);
}

bool RecordingAppEventService::FinishInit(bool success) {
    InitCompletion done = std::exchange(pendingInit, {});
    if (!done) return false;
    initialized = success;
    done();
    return true;
}
