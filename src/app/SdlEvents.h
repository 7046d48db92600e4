#pragma once
#include <SDL.h>

#include <optional>

#include "app/GameArea.h"
#include "engine/input/InputSystem.h"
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
// fingers 1 and up, positions in the game's screen pixels from the bottom-left corner of its area
// in the window. A finger that comes down on the bars beside the game is not the game's; one that
// strays onto them while down stays on the area's edge.
class SdlEvents {
public:
    explicit SdlEvents(SDL_Window* window) : window_(window) {}
    WindowEventResult Handle(const SDL_Event& event, engine::InputSystem& input);
    [[nodiscard]] static engine::KeyCode MapKey(SDL_Keycode key);
    // Where the game is drawn this frame (the whole window until set).
    void SetGameArea(const GameArea& area) { area_ = area; }

private:
    void QueuePointer(engine::InputSystem& input, int finger, engine::PointerAction action, engine::Vector2 windowPoint);

    SDL_Window* window_;
    std::optional<GameArea> area_;
};
