/*
 * Brings up SDL's video subsystem, a hidden window and an OpenGL context in that order, and takes
 * them down in reverse. Create may stop halfway; what it made so far stays in the members, and the
 * destructor releases just that.
 */
#include "engine/gl/OffscreenContext.h"

#include <string>

#include "engine/base/Log.h"

namespace engine::gl {

OffscreenContext::~OffscreenContext() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenContext::Create(int width, int height) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Debug::LogError(std::string("OffscreenContext: no offscreen video driver: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // These attributes are read when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window_ = SDL_CreateWindow("Tank War (offscreen)", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        engine::Debug::LogError(std::string("OffscreenContext: no window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        engine::Debug::LogError(std::string("OffscreenContext: no OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine::gl
