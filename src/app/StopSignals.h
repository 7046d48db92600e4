#pragma once
#include <chrono>

// SIGTERM and SIGINT in a headless run (a window gets them from SDL as a quit): the first one
// only marks the run as stopped, so the frame loop ends it the way a quit does, with the saves
// it handed to the writer flushed to disk. A second signal, or a stop that has not ended the
// process within `graceSeconds`, ends it at once. Either way the exit code is 128 + the signal.
class StopSignals {
public:
    static constexpr int graceSeconds = 10;

    // Catches both signals from now on.
    static void Install();
    // The signal that asked the run to stop; 0 while none has.
    [[nodiscard]] static int Received();
    // The exit code of a run the signal stopped.
    [[nodiscard]] static int ExitCode() { return 128 + Received(); }
};
