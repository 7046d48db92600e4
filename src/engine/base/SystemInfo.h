#pragma once
#include <memory>
#include <string>

#include "engine/base/DeviceInfo.h"

namespace engine {

// The device information the game reads. A LinuxDeviceInfo with default settings until the app
// (or a test) sets another one.
class SystemInfo {
public:
    // The reference is valid until the next SetCurrent.
    [[nodiscard]] static const IDeviceInfo& Current();
    // Null goes back to the default LinuxDeviceInfo.
    static void SetCurrent(std::unique_ptr<IDeviceInfo> info);

    [[nodiscard]] static std::string GraphicsDeviceName() { return Current().GraphicsDeviceName(); }
    [[nodiscard]] static int SystemMemoryMB() { return Current().SystemMemoryMB(); }
    [[nodiscard]] static int OsApiLevel() { return Current().OsApiLevel(); }
    [[nodiscard]] static std::string LanguageCode() { return Current().LanguageCode(); }
};

} // namespace engine
