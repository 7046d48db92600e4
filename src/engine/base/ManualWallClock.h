#pragma once
#include "engine/base/IWallClock.h"

namespace engine {

// A clock that shows what it is told: tests set it and move it on by hand.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(DateTime start = DateTime()) : now_(start) {}

    [[nodiscard]] DateTime Now() const override { return now_; }
    void Set(DateTime now);
    // Moves the clock on (or back, for a negative time); parts of a second add up until they
    // make a whole one.
    void Advance(double seconds);

private:
    DateTime now_;
    double pendingSeconds_ = 0.0; // a part of a second, 0 <= x < 1
};

} // namespace engine
