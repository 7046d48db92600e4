/*
 * Checks what the game learns about its device: language code, memory, graphics name and system
 * level. Two static parsers are fed plain text, LinuxDeviceInfo is read with default and with
 * custom settings, and SystemInfo is shown to pass on whichever device is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDataFolder.h"
#include "engine/base/FakeDeviceInfo.h"
#include "engine/base/LinuxDeviceInfo.h"
#include "engine/base/SystemInfo.h"

namespace {

using engine::LinuxDeviceInfo;

// The encoding after "." and the modifier after "@" are dropped, and the region is put in
// capitals. C, POSIX, empty and malformed names fall back to en-US, while "en_" merely loses its
// empty region.
TEST(DeviceInfo, LanguageCodeFromLocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"en_US", "en-US"},   {"pt_br.utf8", "pt-BR"}, {"sr_RS@latin", "sr-RS"},
        {"fr", "fr"},             {"C", "en-US"},       {"C.UTF-8", "en-US"},    {"POSIX", "en-US"},
        {"", "en-US"},            {"../../x", "en-US"}, {"en_", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(LinuxDeviceInfo::LanguageCodeFromLocale(locale), code) << locale;
}

TEST(DeviceInfo, MemoryFromMeminfo) {
    // 2559996 / 1024 is 2499.99, and the result is cut off, not rounded.
    EXPECT_EQ(LinuxDeviceInfo::MemoryMBFromMeminfo("MemTotal:        2559996 kB\nMemFree: 1 kB\n"), 2499);
    EXPECT_EQ(LinuxDeviceInfo::MemoryMBFromMeminfo("SwapTotal: 5 kB\nMemTotal: 1048576 kB\n"), 1024);
    // The key has to match from the start of a line; a search anywhere in the text would find
    // MemTotal inside this name.
    EXPECT_EQ(LinuxDeviceInfo::MemoryMBFromMeminfo("HugeMemTotal: 99999 kB\n"), 0);
    EXPECT_EQ(LinuxDeviceInfo::MemoryMBFromMeminfo("MemTotal: lots\n"), 0);
    EXPECT_EQ(LinuxDeviceInfo::MemoryMBFromMeminfo(""), 0);
}

class LinuxDeviceInfoTest : public TempDataFolder {};

TEST_F(LinuxDeviceInfoTest, ReadsTheMachineAndItsSettings) {
    const LinuxDeviceInfo machine;
    EXPECT_GT(machine.SystemMemoryMB(), 0) << "this machine has a /proc/meminfo";
    EXPECT_EQ(machine.GraphicsDeviceName(), "llvmpipe");
    EXPECT_EQ(machine.OsApiLevel(), 33);

    engine::LinuxDeviceSettings settings;
    settings.graphicsDeviceName = "PowerVR Rogue GE8320";
    settings.osApiLevel = 23;
    settings.languageCode = "ar-EG";
    settings.memInfoPath = (root / "missing").string();
    const LinuxDeviceInfo configured(settings);
    EXPECT_EQ(configured.GraphicsDeviceName(), "PowerVR Rogue GE8320");
    EXPECT_EQ(configured.OsApiLevel(), 23);
    EXPECT_EQ(configured.LanguageCode(), "ar-EG");
    EXPECT_EQ(configured.SystemMemoryMB(), 0) << "unknown memory reads as 0";
}

TEST(DeviceInfo, SystemInfoServesTheCurrentDevice) {
    auto fake = std::make_unique<engine::FakeDeviceInfo>();
    // The fields are set before the move, as fake is empty afterwards.
    fake->systemMemoryMB = 2048;
    fake->languageCode = "hi-IN";
    engine::SystemInfo::SetCurrent(std::move(fake));
    EXPECT_EQ(engine::SystemInfo::SystemMemoryMB(), 2048);
    EXPECT_EQ(engine::SystemInfo::LanguageCode(), "hi-IN");

    // Null restores the Linux device, so the fake's values do not reach later tests.
    engine::SystemInfo::SetCurrent(nullptr);
    EXPECT_EQ(engine::SystemInfo::GraphicsDeviceName(), "llvmpipe") << "back to the machine";
}

} // namespace
