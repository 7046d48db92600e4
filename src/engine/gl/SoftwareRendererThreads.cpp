/*
 * Decides how many threads Mesa's software driver should get and offers the number through
 * LP_NUM_THREADS. LimitForThisMachine gathers the facts into a Machine; ThreadsFor judges from
 * that argument alone, so it can be tried with made-up machines.
 */
#include "engine/gl/SoftwareRendererThreads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

namespace engine::gl {
namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// Anything but an empty value, "0" or "false" counts as yes; the match is exact, so "no" and
// "False" are yes too.
bool SaysYes(const char* value) {
    if (!IsSet(value)) return false;
    const std::string_view text(value);
    return text != "0" && text != "false";
}

// Matches names that start with renderD, such as renderD128 but not card0. If the directory cannot
// be opened, ec takes the error and the loop has no entries, hence false.
bool HasRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

} // namespace

std::optional<int> SoftwareRendererThreads::ThreadsFor(const Machine& machine) {
    const auto env = [&machine](const char* name) { return machine.getEnvironment ? machine.getEnvironment(name) : nullptr; };
    if (IsSet(env("LP_NUM_THREADS"))) return std::nullopt;
    const char* gallium = env("GALLIUM_DRIVER");
    const bool askedForSoftware = SaysYes(env("LIBGL_ALWAYS_SOFTWARE")) ||
                                  (IsSet(gallium) && std::string_view(gallium) == "llvmpipe");
    // Without a GPU device Mesa has nothing to draw with but the CPU.
    if (!askedForSoftware && machine.hasRenderNode) return std::nullopt;
    // 16 cores give 4 and 2 give 2; the lower bound turns a count of 0, which hardware_concurrency
    // may report when it does not know, into 1.
    return std::clamp(machine.cores, 1, kMostThreads);
}

std::optional<int> SoftwareRendererThreads::LimitForThisMachine() {
    const Machine machine{[](const char* name) -> const char* { return std::getenv(name); }, HasRenderNode(),
                          static_cast<int>(std::thread::hardware_concurrency())};
    const std::optional<int> threads = ThreadsFor(machine);
    if (threads) ::setenv("LP_NUM_THREADS", std::to_string(*threads).c_str(), 0);
    return threads;
}

bool SoftwareRendererThreads::IsSoftwareRenderer(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (renderer.find(name) != std::string::npos) return true;
    }
    return false;
}

} // namespace engine::gl
