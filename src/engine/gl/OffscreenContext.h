#pragma once
#include <SDL.h>

namespace engine::gl {

// An OpenGL 3.3 core context with no window on screen (SDL's offscreen video driver over EGL),
// for screenshots of headless runs, render tests and benchmarks.
class OffscreenContext {
public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // False (with the reason logged) when no context can be made.
    bool Create(int width, int height);

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdlStarted_ = false;
};

} // namespace engine::gl
