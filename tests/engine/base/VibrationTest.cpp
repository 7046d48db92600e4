/*
 * Checks the desktop vibration device by itself, then the static facade that forwards each request
 * to whichever device was set last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Vibration.h"

namespace {

using namespace engine;

TEST(Vibration, DesktopRemembersTheLastPulseAndIgnoresEmptyOnes) {
    LinuxVibration device;
    device.Vibrate(25);
    device.Vibrate(10);
    // Lengths of zero or less change neither value: four calls leave the count at 2 and the last
    // pulse at 10.
    device.Vibrate(0);
    device.Vibrate(-5);
    EXPECT_EQ(device.lastMilliseconds(), 10);
    EXPECT_EQ(device.pulseCount(), 2);
}

TEST(Vibration, FacadeReachesTheDeviceSetLast) {
    auto recording = std::make_unique<RecordingVibration>();
    // The facade takes ownership on the next line, so the recording is read through this pointer
    // before another device replaces it.
    const RecordingVibration* seen = recording.get();
    Vibration::SetCurrent(std::move(recording));
    Vibration::Vibrate(10);
    Vibration::Vibrate(25);
    EXPECT_EQ(seen->requests, (std::vector<int>{10, 25}));

    Vibration::SetCurrent(nullptr);
    Vibration::Vibrate(25);
    const auto* desktop = dynamic_cast<const LinuxVibration*>(&Vibration::Current());
    ASSERT_NE(desktop, nullptr) << "null restores the desktop stand-in";
    EXPECT_EQ(desktop->lastMilliseconds(), 25);
}

} // namespace
