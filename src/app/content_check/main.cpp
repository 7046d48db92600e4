#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/content_check/GlslValidator.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentValidator.h"
#include "game/boot/GameBoot.h"

// content-check [--content DIR]: reads every file under the content folder (the repository's by
// default) the way the game reads it and prints each fault; exits 1 when there is any.
namespace {

constexpr const char* kUsage = "usage: content-check [--content DIR]\n";

struct Options {
    std::string contentDir = TANK_SOURCE_DIR "/content";
    bool showHelp = false;
    std::string error;
};

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            options.showHelp = true;
        } else if (args[i] == "--content" && i + 1 < args.size()) {
            options.contentDir = args[++i];
        } else {
            options.error = "unknown argument '" + args[i] + "'";
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "content-check: " << options.error << '\n' << kUsage;
        return 2;
    }
    if (options.showHelp) {
        std::cout << kUsage;
        return 0;
    }
    engine::ContentFolder::SetRoot(options.contentDir);
    engine::World world;
    GameBoot::RegisterComponents();
    // The shaders are compiled here, where the game only reads them until its window opens.
    for (const char* stage : {".vert", ".frag"}) engine::ContentValidator::RegisterFileCheck(stage, &GlslValidator::Compile);
    // Faults met on the way (a template that another file includes) are logged, not returned.
    int loggedErrors = 0;
    const std::uint64_t subscription = engine::Debug::Subscribe([&loggedErrors](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) ++loggedErrors;
    });
    const engine::ContentCheckReport report = engine::ContentValidator::CheckAll();
    engine::Debug::Unsubscribe(subscription);
    for (const engine::ContentError& error : report.errors) std::cerr << "content-check: " << error.ToString() << '\n';
    const int faults = static_cast<int>(report.errors.size()) + loggedErrors;
    std::cout << "content-check: " << engine::ContentFolder::Root().string() << ": " << report.filesChecked << " files checked, "
              << report.filesSkipped << " skipped, " << faults << (faults == 1 ? " fault\n" : " faults\n");
    return faults == 0 ? 0 : 1;
}
