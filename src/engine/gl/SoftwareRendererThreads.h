#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine::gl {

// Mesa's software OpenGL driver (llvmpipe) draws with one thread per core unless LP_NUM_THREADS
// says otherwise; on the machines we run on, more than four were measured no faster, only
// hungrier. The window limits it before the driver loads, which is before any OpenGL context can
// say which driver it got, so the driver is guessed from what Mesa itself goes by.
class SoftwareRendererThreads {
public:
    static constexpr int kMostThreads = 4;

    // What the guess is made from: the process environment and whether the machine has a GPU
    // render node (/dev/dri/renderD*).
    struct Machine {
        std::function<const char*(const char*)> getEnvironment;
        bool hasRenderNode = false;
        int cores = 1;
    };

    // The LP_NUM_THREADS value to set, or none: it is set already, or the driver will not be
    // the software one.
    [[nodiscard]] static std::optional<int> ThreadsFor(const Machine& machine);
    // Applies ThreadsFor to this process; returns the value it set.
    static std::optional<int> LimitForThisMachine();
    // Whether an OpenGL renderer string (GL_RENDERER) names a software driver.
    [[nodiscard]] static bool IsSoftwareRenderer(const std::string& renderer);
};

} // namespace engine::gl
