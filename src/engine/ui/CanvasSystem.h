#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;

// The world's enabled canvases. Before the frame is rendered it places the screen canvases for
// the current screen size and rebuilds their layouts, and it answers in which order canvases
// draw and take taps.
class CanvasSystem : public Subsystem {
public:
    // The current world's system; null when no canvas was ever enabled in it.
    [[nodiscard]] static CanvasSystem* Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Canvases that draw on their own (roots and nested ones with overrideSorting), back to
    // front: world and camera canvases first, then overlays; each by sortingOrder, then in the
    // order they were enabled. Pointers are for this call only.
    [[nodiscard]] std::vector<Canvas*> SortingRootsBackToFront() const;
    // Places every root canvas and rebuilds the layouts below them.
    void UpdateCanvases();
    // What the window draws this frame, back to front.
    [[nodiscard]] std::vector<UiCanvasBatch> BuildDrawLists() const;

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<Canvas>> canvases_; // in enable order
};

} // namespace engine
