#pragma once
#include <string>

namespace engine {

// What the game may ask about the device it runs on (shadow and quality choices at start-up,
// the consent window's language). Read through SystemInfo::Current().
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    [[nodiscard]] virtual std::string GraphicsDeviceName() const = 0;
    // Physical memory in whole megabytes; 0 when it cannot be read.
    [[nodiscard]] virtual int SystemMemoryMB() const = 0;
    // The Android-style API level the game's rules are keyed on.
    [[nodiscard]] virtual int OsApiLevel() const = 0;
    // Language and country, e.g. "en-US"; just the language ("fr") when the system gives no country.
    [[nodiscard]] virtual std::string LanguageCode() const = 0;
};

} // namespace engine
