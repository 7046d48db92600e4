#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/DeviceInfo.h"

namespace engine {

// Values the desktop build cannot read from the system; the app fills them from its settings.
struct LinuxDeviceSettings {
    std::string graphicsDeviceName = "llvmpipe";
    int osApiLevel = 33;
    std::string languageCode;               // empty: derived from $LANG
    std::string memInfoPath = "/proc/meminfo";
};

// Device information of the desktop build: memory from /proc/meminfo, the language from $LANG
// ("de_DE.UTF-8" gives "de-DE"), the rest from its settings.
class LinuxDeviceInfo : public IDeviceInfo {
public:
    explicit LinuxDeviceInfo(LinuxDeviceSettings settings = {}) : settings(std::move(settings)) {}

    [[nodiscard]] std::string GraphicsDeviceName() const override { return settings.graphicsDeviceName; }
    [[nodiscard]] int SystemMemoryMB() const override;
    [[nodiscard]] int OsApiLevel() const override { return settings.osApiLevel; }
    [[nodiscard]] std::string LanguageCode() const override;

    // "MemTotal: 16314472 kB" in MB (rounded down); 0 when the line is missing or malformed.
    [[nodiscard]] static int MemoryMBFromMeminfo(std::string_view meminfo);
    // A POSIX locale name as a language code; "en-US" for "C", "POSIX", empty or malformed names.
    [[nodiscard]] static std::string LanguageCodeFromLocale(std::string_view locale);

private:
    LinuxDeviceSettings settings;
};

} // namespace engine
