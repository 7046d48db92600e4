#pragma once
#include "engine/base/IWallClock.h"

namespace engine {

// The wall clock of a run in simulated time (headless runs, a window given a start date): the
// start date plus the current world's time since start-up, whole seconds. It keeps step with
// the frames however fast they are computed, so a base timer of an hour ends after an hour of
// frames, to the second. Before any world exists it shows the start.
class SimulatedWallClock final : public IWallClock {
public:
    explicit SimulatedWallClock(DateTime start) : start_(start) {}

    [[nodiscard]] DateTime Now() const override;

private:
    DateTime start_;
};

} // namespace engine
