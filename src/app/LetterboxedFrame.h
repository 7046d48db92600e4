#pragma once
#include "app/GameArea.h"
#include "engine/gl/GlTarget.h"

namespace engine::gl {
class GlRenderer;
}

// The window's frame: the game draws into a target of its 9:16 area's size (the game's screen
// is that size), which is then copied into the middle of the window between black bars. A window
// of the game's own shape shows the target pixel for pixel.
class LetterboxedFrame {
public:
    // Starts a frame in a window of that many drawable pixels; false (logged) when the target
    // cannot be made.
    bool Begin(int windowWidth, int windowHeight, engine::gl::GlRenderer& renderer);
    // Clears the window black and copies the game's picture into its area; the window's own
    // framebuffer is bound afterwards (for overlays and screenshots).
    void Present() const;
    [[nodiscard]] const GameArea& area() const { return area_; }

private:
    engine::gl::GlTarget target_;
    GameArea area_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
};
