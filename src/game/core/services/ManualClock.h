#pragma once
#include "game/core/services/IMonotonicClock.h"

// Test double: the time is whatever the test set, so a window edge can be hit exactly.
class ManualClock final : public IMonotonicClock {
public:
    [[nodiscard]] double NowSeconds() const override { return now; }
    void Set(double seconds) { now = seconds; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};
