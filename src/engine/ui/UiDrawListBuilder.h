#pragma once
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;

// Walks a canvas's objects in draw order and collects what they draw: geometry in world space
// (screen pixels for overlays), colours times the canvas groups' alpha, and geometry outside
// masks cut away. Inactive objects, disabled graphics, fully transparent groups and nested
// canvases that draw on their own are left out.
class UiDrawListBuilder {
public:
    [[nodiscard]] static UiCanvasBatch Build(Canvas& sortingRoot);
};

} // namespace engine
