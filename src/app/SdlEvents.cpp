/*
 * Translates one SDL event at a time into queued pointer and key input, application focus and
 * pause state, or flags returned to the caller. Mouse and touch positions are first brought to
 * drawable pixels with a bottom-left origin, then go through QueuePointer, which maps them into
 * the game's area. That area has to be current when events are handled, since the mapping uses the
 * one last set.
 */
#include "app/SdlEvents.h"

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"

namespace {

// Window coordinates (top-left origin, points) to drawable pixels with a bottom-left origin.
engine::Vector2 ToScreen(SDL_Window* window, float x, float y) {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Mouse positions are in points, which differ from pixels on a high-density display. In a 540
    // x 960 window with a 1080 x 1920 drawable both scales are 2, so point (100, 200) becomes
    // (200, 1920 - 400) = (200, 1520).
    const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
    return {x * sx, static_cast<float>(ph) - y * sy};
}

} // namespace

void SdlEvents::QueuePointer(engine::InputSystem& input, int finger, engine::PointerAction action, engine::Vector2 windowPoint) {
    if (!area_) {
        input.QueuePointer({finger, action, windowPoint});
        return;
    }
    if (action == engine::PointerAction::Down) {
        // ToGame gives no value for a press it does not place on the game, and that press is
        // dropped here.
        const std::optional<engine::Vector2> onGame = area_->ToGame(windowPoint);
        if (onGame) input.QueuePointer({finger, action, *onGame});
        return;
    }
    // Moves and releases are clamped instead of dropped, so a press that began on the game still
    // gets its release when the finger lifts over the bars.
    input.QueuePointer({finger, action, area_->ClampToGame(windowPoint)});
}

engine::KeyCode SdlEvents::MapKey(SDL_Keycode key) {
    using engine::KeyCode;
    // Letters and digits are mapped by offset, which needs KeyCode to number them consecutively as
    // SDL does: SDLK_c is 2 past SDLK_a, so it becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    // Handle queues nothing for None, so a key without a mapping never reaches the game.
    default: return KeyCode::None;
    }
}

WindowEventResult SdlEvents::Handle(const SDL_Event& event, engine::InputSystem& input) {
    using engine::PointerAction;
    WindowEventResult result;
    switch (event.type) {
    case SDL_QUIT: result.quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; those are handled as fingers below.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        QueuePointer(input, 0, event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                     ToScreen(window_, static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held; plain hovering is no pointer input.
        if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) break;
        QueuePointer(input, 0, PointerAction::Move,
                     ToScreen(window_, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        int pw = 1, ph = 1;
        SDL_GL_GetDrawableSize(window_, &pw, &ph);
        const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                     : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                  : PointerAction::Move;
        // The 1 added keeps touches off the mouse's number 0: finger id 0 becomes 1, and id 1003
        // becomes 4.
        const int finger = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
        // SDL gives touch positions as fractions of the window with y from the top, so they scale
        // straight to pixels: y 0.25 in a drawable 1920 high becomes 1440 from the bottom.
        QueuePointer(input, finger, action, {event.tfinger.x * static_cast<float>(pw), (1.0f - event.tfinger.y) * static_cast<float>(ph)});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key is queued as one press and holding F11 toggles
        // fullscreen once.
        if (event.key.repeat != 0) break;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) result.toggleFullscreen = true;
        // F11 goes on to the game as a key too, besides setting the flag.
        const engine::KeyCode key = MapKey(event.key.keysym.sym);
        if (key != engine::KeyCode::None) input.QueueKey({key, event.type == SDL_KEYDOWN});
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine::Application::SetFocused(false); break;
        // Pause follows minimising and focus follows the keyboard focus; a window that loses focus
        // but stays visible is not paused here.
        case SDL_WINDOWEVENT_MINIMIZED: engine::Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: engine::Application::SetPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: result.resized = true; break;
        default: break;
        }
        break;
    default: break;
    }
    return result;
}
