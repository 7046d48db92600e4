#pragma once
#include <map>

#include "engine/core/IDevGui.h"

namespace engine::gl {

// Developer panels drawn with Dear ImGui. Used by DevOverlay between ImGui's NewFrame and
// Render; panels give pixel rects, ImGui works in window points, so every rect is divided by
// the display's framebuffer scale on the way in and multiplied on the way out.
class ImGuiDevGui final : public IDevGui {
public:
    bool BeginWindow(int id, std::string_view title, Rect& rect) override;
    void EndWindow() override;
    void BeginScrollView(Vector2& scroll, int rowsBelow) override;
    void EndScrollView() override;

    void Label(std::string_view text, Color color) override;
    bool Button(std::string_view text, std::string_view tooltip) override;
    bool Toggle(bool value, std::string_view text, std::string_view tooltip) override;
    void SameLine() override;

private:
    // What each window and scroll view was last told, so a panel that moves its window (or
    // scrolls) by itself is followed, while a drag by the player is not undone next frame.
    std::map<unsigned, Rect> shownRects_;
    std::map<unsigned, Vector2> shownScrolls_;
};

} // namespace engine::gl
