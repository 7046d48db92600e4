#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class Font;
class Graphic;
class Texture;

// One thing for the window renderer to draw: triangles (three vertices each) with one texture.
// Vertices are in world space; for a screen-space overlay canvas that is screen pixels from the
// bottom-left corner (z 0). Colours already include the canvas groups' alpha, and masks are
// already applied by clipping the triangles.
struct UiDrawable {
    Ref<Graphic> source;
    Ref<Texture> texture; // null: untextured (plain colour)
    Ref<Font> font;       // set for text: sample page `atlasPage` of the font's atlas as coverage
    int atlasPage = -1;
    std::vector<UiVertex> vertices;
};

// Everything one canvas draws, back to front (sibling order: later siblings on top).
struct UiCanvasBatch {
    Ref<Canvas> canvas;
    bool screenOverlay = true;  // vertices are screen pixels; otherwise world space seen by a camera
    int sortingOrder = 0;
    std::vector<UiDrawable> drawables;
};

} // namespace engine
