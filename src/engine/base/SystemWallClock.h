#pragma once
#include "engine/base/IWallClock.h"

namespace engine {

// The device's local date and time.
class SystemWallClock final : public IWallClock {
public:
    [[nodiscard]] DateTime Now() const override;
};

} // namespace engine
