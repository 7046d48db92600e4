/*
 * Keeps canvases in the order they were enabled and works out from that list which ones draw, in
 * which order, and which need a layout pass. The layout pass runs in the Render phase. Sorting and
 * draw lists are computed afresh on each call, so a disabled or destroyed canvas drops out even
 * while it is still listed.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasSystem* CanvasSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::Add(Canvas& canvas) {
    const bool known = std::any_of(canvases_.begin(), canvases_.end(), [&](const Ref<Canvas>& c) { return c == &canvas; });
    // A canvas added again keeps its first place, which decides ties in sorting.
    if (!known) canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    // Entries whose canvas is already gone are swept out on the same pass.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.IsNull() || c == &canvas; });
}

std::vector<Canvas*> CanvasSystem::SortingRootsBackToFront() const {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        int order;
        std::size_t enableIndex;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].Get();
        if (c == nullptr || !c->isActiveAndEnabled() || !c->isSortingRoot()) continue;
        // A nested canvas takes this from its root, so both sort on the same side.
        const bool overlay = c->rootCanvas()->isScreenOverlay();
        entries.push_back(Entry{c, overlay, c->effectiveSortingOrder(), i});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // False sorts first: a non-overlay canvas of order 50 still draws behind an overlay of
        // order 0.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.order != b.order) return a.order < b.order;
        return a.enableIndex < b.enableIndex;
    });
    std::vector<Canvas*> result;
    result.reserve(entries.size());
    for (const Entry& e : entries) result.push_back(e.canvas);
    return result;
}

void CanvasSystem::UpdateCanvases() {
    // Copied: a layout callback may enable another canvas.
    const std::vector<Ref<Canvas>> canvases = canvases_;
    for (const Ref<Canvas>& ref : canvases) {
        Canvas* c = ref.Get();
        if (c != nullptr && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateCanvas();
    }
}

std::vector<UiCanvasBatch> CanvasSystem::BuildDrawLists() const {
    std::vector<UiCanvasBatch> batches;
    for (Canvas* c : SortingRootsBackToFront()) batches.push_back(c->BuildDrawList());
    return batches;
}

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) UpdateCanvases();
}

} // namespace engine
