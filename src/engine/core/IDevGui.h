#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The small immediate-mode vocabulary a developer panel draws with. The window's overlay maps
// it onto Dear ImGui, so game code draws its panels without seeing ImGui, and tests hand the
// panels a recording stand-in. Only valid inside DevPanels::DrawAll. Positions and sizes are
// screen pixels from the top-left corner.
class IDevGui {
public:
    virtual ~IDevGui() = default;

    // Windows
    // Opens the window `id` at `rect`; dragging its title bar moves it and the new place is
    // written back to `rect`. False when the window is collapsed: draw nothing inside, but
    // still call EndWindow.
    virtual bool BeginWindow(int id, std::string_view title, Rect& rect) = 0;
    virtual void EndWindow() = 0;
    // A scrolling area filling the window less `rowsBelow` widget rows at its bottom; the
    // scroll offset the player left is written back to `scroll`.
    virtual void BeginScrollView(Vector2& scroll, int rowsBelow) = 0;
    virtual void EndScrollView() = 0;

    // Widgets
    // Text shown as it stands (never read as a format string).
    virtual void Label(std::string_view text, Color color) = 0;
    // True in the frame it was clicked.
    virtual bool Button(std::string_view text, std::string_view tooltip) = 0;
    // The value after this frame's clicks.
    virtual bool Toggle(bool value, std::string_view text, std::string_view tooltip) = 0;
    // The next widget goes on the same row as the previous one.
    virtual void SameLine() = 0;
};

} // namespace engine
