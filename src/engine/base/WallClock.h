#pragma once
#include <memory>

#include "engine/base/DateTime.h"

namespace engine {

class IWallClock;

// The process's local wall clock: the system clock until another is installed. Main thread only.
class WallClock {
public:
    [[nodiscard]] static DateTime Now();
    // Makes `clock` the wall clock (null puts the system clock back) and returns it, for this
    // call only.
    static IWallClock& Install(std::unique_ptr<IWallClock> clock);
};

} // namespace engine
