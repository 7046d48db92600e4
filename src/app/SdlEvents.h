#pragma once
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace engine {
class InputSystem;
}

// What one window event means for the game loop beyond the input it carries.
struct WindowEventResult {
    bool quit = false;
    bool toggleFullscreen = false;
    bool resized = false;
};

// Turns SDL events into engine input: the left mouse button is finger 0, real touches are
// fingers 1 and up, positions in drawable pixels from the bottom-left corner.
class SdlEvents {
public:
    explicit SdlEvents(SDL_Window* window) : window_(window) {}
    WindowEventResult Handle(const SDL_Event& event, engine::InputSystem& input);
    [[nodiscard]] static engine::KeyCode MapKey(SDL_Keycode key);

private:
    SDL_Window* window_;
};
