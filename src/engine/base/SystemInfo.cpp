/*
 * Owns the current device information in one slot that starts empty and is filled on demand.
 */
#include "engine/base/SystemInfo.h"

#include "engine/base/LinuxDeviceInfo.h"

namespace engine {
namespace {

std::unique_ptr<IDeviceInfo>& Slot() {
    static std::unique_ptr<IDeviceInfo> current;
    return current;
}

} // namespace

const IDeviceInfo& SystemInfo::Current() {
    std::unique_ptr<IDeviceInfo>& current = Slot();
    // Also runs after SetCurrent(nullptr), which only empties the slot.
    if (!current) current = std::make_unique<LinuxDeviceInfo>();
    return *current;
}

void SystemInfo::SetCurrent(std::unique_ptr<IDeviceInfo> info) { Slot() = std::move(info); }

} // namespace engine
