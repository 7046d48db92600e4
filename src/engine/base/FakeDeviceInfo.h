/*
 * Each getter reads its public field at the time of the call, so a test can change a value midway
 * and code holding the IDeviceInfo interface sees it on its next call.
 */
#pragma once
#include <string>

#include "engine/base/DeviceInfo.h"

namespace engine {

// Test double: answers whatever the test put in its fields.
class FakeDeviceInfo : public IDeviceInfo {
public:
    std::string graphicsDeviceName = "FakeGPU";
    int systemMemoryMB = 4096;
    int osApiLevel = 33;
    std::string languageCode = "en-US";

    [[nodiscard]] std::string GraphicsDeviceName() const override { return graphicsDeviceName; }
    [[nodiscard]] int SystemMemoryMB() const override { return systemMemoryMB; }
    [[nodiscard]] int OsApiLevel() const override { return osApiLevel; }
    [[nodiscard]] std::string LanguageCode() const override { return languageCode; }
};

} // namespace engine
