/*
 * Defers the end of start-up to the next Poll, which marks the SDK initialised and then calls the
 * stored completion once.
 */
#include "game/core/services/LocalSecondAdService.h"

#include <utility>

#include "engine/base/Log.h"

void LocalSecondAdService::Initialize(std::function<void()> done) {
    starting = true;
    initDone = std::move(done);
}

void LocalSecondAdService::Poll() {
    if (!starting) return;
    starting = false;
    initialized = true;
    engine::Debug::Log("LocalSecondAdService: SDK initialised");
    if (auto done = std::exchange(initDone, {})) done();
}
