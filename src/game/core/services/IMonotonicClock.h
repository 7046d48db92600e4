#pragma once

// The clock that outside-service timing is measured on (the remote-configuration window, the
// time stamps of the local analytics file). It never goes back, unlike the device's date and
// time, so a clock change on the phone can't open or close the window.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;

    // Seconds since an arbitrary start.
    [[nodiscard]] virtual double NowSeconds() const = 0;
};
