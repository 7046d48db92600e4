/*
 * Owns the current vibration in one slot, created on demand, and implements the desktop recorder.
 */
#include "engine/base/Vibration.h"

namespace engine {
namespace {

std::unique_ptr<IVibration>& Slot() {
    static std::unique_ptr<IVibration> current;
    return current;
}

} // namespace

void LinuxVibration::Vibrate(int milliseconds) {
    // An ignored request leaves both fields alone: pulses of 30 and then 0 read back as 30 and
    // count 1.
    if (milliseconds <= 0) return;
    lastMilliseconds_ = milliseconds;
    ++pulseCount_;
}

IVibration& Vibration::Current() {
    std::unique_ptr<IVibration>& current = Slot();
    if (!current) current = std::make_unique<LinuxVibration>();
    return *current;
}

void Vibration::SetCurrent(std::unique_ptr<IVibration> vibration) { Slot() = std::move(vibration); }

} // namespace engine
