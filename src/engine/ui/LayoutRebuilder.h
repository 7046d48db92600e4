#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a UI tree: layout inputs children first, then controllers parents first,
// horizontally for the whole tree and then vertically. Canvases rebuild their trees before
// every frame is drawn; code that needs sizes at once (an item's width right after its text
// changed) rebuilds its own branch.
class LayoutRebuilder {
public:
    static void RebuildTree(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root); }
};

} // namespace engine
