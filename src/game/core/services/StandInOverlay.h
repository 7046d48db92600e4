#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

// Building blocks of the full-screen windows the local service stand-ins show (the test ad, the
// consent screen): an overlay canvas above every game canvas, kept across scene loads, with a
// dimmed backdrop that swallows taps meant for the game below.
class StandInOverlay {
public:
    // Above every canvas the game itself uses.
    static constexpr int sortingOrder = 32000;

    // The canvas root with its backdrop; destroy the returned object to close it.
    static engine::GameObject* CreateCanvas(const std::string& name, engine::Color backdrop);
    // A text centred at `position` (canvas units from the centre of a 1080 x 1920 screen).
    static engine::Text* AddText(engine::Transform* parent, const std::string& name, const std::string& text,
                                 engine::Vector2 position, engine::Vector2 size, int fontSize);
    // A labelled button; subscribe to its onClick.
    static engine::Button* AddButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                     engine::Vector2 position, engine::Vector2 size, engine::Color color);
};
