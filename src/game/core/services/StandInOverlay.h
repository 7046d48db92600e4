#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

// Building blocks of the full-screen windows the local service stand-ins show (the test ad, the
// consent screen), drawn from the UI kit: an overlay canvas above every game canvas, kept across
// scene loads, with a backdrop that swallows taps meant for the game below.
class StandInOverlay {
public:
    // Above every canvas the game itself uses.
    static constexpr int sortingOrder = 32000;

    // The canvas root with its backdrop in `backdrop`'s colour (an opaque colour takes the kit's
    // opaque backdrop, which hides the game below);
    // destroy the returned object to close it.
    static engine::GameObject* CreateCanvas(const std::string& name, engine::Color backdrop);
    // A kit window centred at `position` (canvas units from the centre of a 1080 x 1920 screen).
    static engine::Image* AddWindow(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size);
    // A text centred at `position`; `display` sets it in the display font (titles, captions).
    static engine::Text* AddText(engine::Transform* parent, const std::string& name, const std::string& text,
                                 engine::Vector2 position, engine::Vector2 size, int fontSize, bool display = false);
    // A labelled kit button of `colour` ("Green", "Blue", "Red", "Orange", "Grey"); subscribe to its onClick.
    static engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                     engine::Vector2 position, engine::Vector2 size, std::string_view colour);
};
