/*
 * Fits a 9:16 area into a window and maps window points into it. Fit fixes the offset and size,
 * which ToGame and ClampToGame then subtract and test against.
 */
#include "app/GameArea.h"

#include <algorithm>

GameArea GameArea::Fit(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    // A 1920 x 1080 window gives 1920 * 16 = 30720 over 1080 * 9 = 9720, so the height rules:
    // width 607, x 656. The products are long long because large sizes would overflow an int.
    GameArea area;
    // Integer sizes, so the picture is drawn one game pixel to one window pixel.
    if (static_cast<long long>(w) * kAspectHeight > static_cast<long long>(h) * kAspectWidth) {
        area.height = h;
        area.width = std::max(1, static_cast<int>(static_cast<long long>(h) * kAspectWidth / kAspectHeight));
    } else {
        area.width = w;
        area.height = std::max(1, static_cast<int>(static_cast<long long>(w) * kAspectHeight / kAspectWidth));
    }
    area.x = (w - area.width) / 2;
    area.y = (h - area.height) / 2;
    return area;
}

std::optional<engine::Vector2> GameArea::ToGame(engine::Vector2 windowPoint) const {
    const engine::Vector2 local(windowPoint.x - static_cast<float>(x), windowPoint.y - static_cast<float>(y));
    // Points exactly on the far edges still count as inside, matching ClampToGame's range.
    if (local.x < 0.0f || local.y < 0.0f || local.x > static_cast<float>(width) || local.y > static_cast<float>(height)) return std::nullopt;
    return local;
}

engine::Vector2 GameArea::ClampToGame(engine::Vector2 windowPoint) const {
    return {std::clamp(windowPoint.x - static_cast<float>(x), 0.0f, static_cast<float>(width)),
            std::clamp(windowPoint.y - static_cast<float>(y), 0.0f, static_cast<float>(height))};
}
