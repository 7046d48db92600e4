#pragma once
#include <memory>
#include <vector>

namespace engine {

// The device's vibration motor.
class IVibration {
public:
    virtual ~IVibration() = default;
    // One pulse of the given length; 0 or less does nothing.
    virtual void Vibrate(int milliseconds) = 0;
};

// The desktop has no motor: it remembers the last pulse asked for, silently (the game pulses
// on every hit, which would flood the log).
class LinuxVibration final : public IVibration {
public:
    void Vibrate(int milliseconds) override;
    // 0 before the first pulse.
    [[nodiscard]] int lastMilliseconds() const { return lastMilliseconds_; }
    [[nodiscard]] int pulseCount() const { return pulseCount_; }

private:
    int lastMilliseconds_ = 0;
    int pulseCount_ = 0;
};

// Test double: records every request as it came, including ones the device would ignore.
class RecordingVibration final : public IVibration {
public:
    void Vibrate(int milliseconds) override { requests.push_back(milliseconds); }
    std::vector<int> requests;
};

// The vibration the game uses. A LinuxVibration until the app (or a test) sets another one.
class Vibration {
public:
    // The reference is valid until the next SetCurrent.
    [[nodiscard]] static IVibration& Current();
    // Null goes back to a fresh LinuxVibration.
    static void SetCurrent(std::unique_ptr<IVibration> vibration);
    static void Vibrate(int milliseconds) { Current().Vibrate(milliseconds); }
};

} // namespace engine
