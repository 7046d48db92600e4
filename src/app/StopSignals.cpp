#include "app/StopSignals.h"

#include <csignal>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t received = 0;

// Only async-signal-safe calls from here on: _exit, alarm.
extern "C" void OnGraceOver(int) { ::_exit(128 + received); }

extern "C" void OnStop(int signal) {
    if (received != 0) ::_exit(128 + received);
    received = signal;
    // A flush that hangs on a dead disk must not keep the process alive for ever.
    ::alarm(StopSignals::graceSeconds);
}

} // namespace

void StopSignals::Install() {
    struct sigaction stop {};
    stop.sa_handler = OnStop;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &stop, nullptr);
    ::sigaction(SIGINT, &stop, nullptr);
    struct sigaction grace {};
    grace.sa_handler = OnGraceOver;
    sigemptyset(&grace.sa_mask);
    ::sigaction(SIGALRM, &grace, nullptr);
}

int StopSignals::Received() { return received; }
