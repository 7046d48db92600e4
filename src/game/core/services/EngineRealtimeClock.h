#pragma once
#include "game/core/services/IMonotonicClock.h"

// The engine's real time since start-up: the wall clock in the window and simulated time in
// headless runs, so a headless run sees the same window on every machine. Before any world
// exists it counts from its own first reading.
class EngineRealtimeClock final : public IMonotonicClock {
public:
    [[nodiscard]] double NowSeconds() const override;
};
