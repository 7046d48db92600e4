/*
 * Walks a canvas's object tree from parent to child, carrying group and mask state downwards, and
 * records each raycast target that holds the point. The hits are gathered in walk order and
 * reversed at the end, so the last one visited comes first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiHierarchy.h"

namespace engine {
namespace {

// Passed by value, so what one object changes reaches its descendants but not its siblings.
struct WalkState {
    bool blocks = true;   // no canvas group above lets taps through
    bool insideMasks = true;
};

class Walker {
public:
    Walker(Canvas& root, Vector2 point) : root_(root), camera_(root.eventCamera()), point_(point) {}

    void Visit(GameObject& object, WalkState state, bool isStart) {
        if (!object.activeInHierarchy()) return;
        const UiNode node = UiHierarchy::Inspect(object);
        // A nested canvas that sorts on its own is left out with its subtree; the starting object
        // is exempt, or the walk would end at once.
        if (!isStart && node.startsOwnSortingRoot()) return;
        if (node.hasGroups) state.blocks = UiHierarchy::GroupBlocksRaycasts(object, state.blocks);
        if (!state.blocks) return;
        // Chosen before this object's own mask is applied: a mask clips its children, while its
        // own graphic answers only to the masks above.
        Graphic* graphic = node.graphic != nullptr && node.graphic->raycastTarget && state.insideMasks ? node.graphic : nullptr;
        const bool clips = node.clipsChildren() && state.insideMasks;
        if (node.rect != nullptr && (graphic != nullptr || clips)) {
            const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*node.rect, point_, camera_);
            if (graphic != nullptr && local && graphic->ContainsLocalPoint(*local)) Record(*graphic, object.transform()->TransformPoint(local->ToVector3()));
            // Once false this stays false further down, because clips requires insideMasks.
            if (clips) state.insideMasks = local && node.rect->rect().Contains(*local);
        } else if (node.clipsChildren()) {
            // A clipping object without a rect shuts out everything below it.
            state.insideMasks = false;
        }
        // Counts visited objects, not nesting level, so later objects get a higher depth even when
        // those between them weren't hit.
        ++depth_;
        for (const auto& child : object.children()) Visit(*child, state, false);
    }

    std::vector<RaycastResult> TakeTopFirst() {
        std::reverse(hits_.begin(), hits_.end());
        return std::move(hits_);
    }

private:
    void Record(Graphic& graphic, Vector3 world) {
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(graphic.gameObject());
        hit.graphic = Ref<Graphic>(&graphic);
        hit.canvas = Ref<Canvas>(&root_);
        hit.depth = depth_;
        hit.screenPosition = point_;
        hit.worldPosition = world;
        hits_.push_back(hit);
    }

    Canvas& root_;
    const Camera* camera_;
    Vector2 point_;
    int depth_ = 0;
    std::vector<RaycastResult> hits_;
};

} // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Canvas& sortingRoot, Vector2 screenPoint) {
    GameObject& object = *sortingRoot.gameObject();
    WalkState start;
    // The walk starts at the canvas, so the groups above it have to be taken into account here.
    if (const GameObject* parent = object.parent()) start.blocks = CanvasGroup::AllowsRaycasts(*parent);
    Walker walker(sortingRoot, screenPoint);
    walker.Visit(object, start, true);
    return walker.TakeTopFirst();
}

} // namespace engine
