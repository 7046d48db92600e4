#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tankwar: " << parsed.error << '\n' << AppUsage();
        return 2;
    }
    if (parsed.options.showHelp) {
        std::cout << AppUsage();
        return 0;
    }
    return RunGame(parsed.options);
}
