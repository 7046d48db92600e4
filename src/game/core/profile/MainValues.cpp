#include "game/core/profile/MainValues.h"

#include <utility>

#include "engine/core/WorldLocal.h"

namespace {

// The world's loaded profile; each world starts without one.
struct LoadedProfile {
    std::unique_ptr<MainValues> profile;
};

} // namespace

MainValues* MainValues::mv() { return engine::WorldLocal<LoadedProfile>().profile.get(); }

MainValues* MainValues::SetMv(std::unique_ptr<MainValues> profile) {
    std::unique_ptr<MainValues>& slot = engine::WorldLocal<LoadedProfile>().profile;
    slot = std::move(profile);
    return slot.get();
}
