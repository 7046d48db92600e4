#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/StandardStreams.h"

int main(int argc, char** argv) {
    OpenNullOnClosedStandardStreams();
    // A reader that closes our output (`tankwar 2>&1 | head -1`) must not end the game before it
    // saves: writes to the closed pipe then fail quietly instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tankwar: " << parsed.error << " (tankwar --help lists the options)\n";
        return 2;
    }
    if (parsed.options.showHelp) {
        std::cout << AppUsage();
        return 0;
    }
    return RunGame(parsed.options);
}
