#pragma once
#include <optional>

#include "engine/math/Vector2.h"

// Where the game's portrait picture sits in a window of any shape: the largest 9:16 rectangle
// centred in the window's drawable pixels, black bars beside or above and below it. Points of
// the window become points of the game's screen through it.
struct GameArea {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    int x = 0; // drawable pixels from the window's bottom-left corner
    int y = 0;
    int width = 1;
    int height = 1;

    // The area of a window of that many drawable pixels (at least one pixel each way).
    [[nodiscard]] static GameArea Fit(int windowWidth, int windowHeight);
    // A window point (drawable pixels, bottom-left origin) on the game's screen; none in the bars.
    [[nodiscard]] std::optional<engine::Vector2> ToGame(engine::Vector2 windowPoint) const;
    // The same, with points in the bars moved onto the area's nearest edge (a drag that strays
    // outside keeps its finger).
    [[nodiscard]] engine::Vector2 ClampToGame(engine::Vector2 windowPoint) const;
};
