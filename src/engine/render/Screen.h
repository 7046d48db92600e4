#pragma once

namespace engine {

// The size of the screen the game draws to, in pixels. Headless runs and tests keep the
// portrait reference size (1080 x 1920) unless they set another; the window sets it from its
// drawable size and again on every resize. Process-wide, main thread only.
class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Sizes below 1 pixel are refused (logged) and the old size is kept.
    static bool SetResolution(int widthPixels, int heightPixels);
};

} // namespace engine
