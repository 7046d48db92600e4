/*
 * Turns the object tree below one sorting canvas into a flat batch of world-space triangles,
 * parents before children and siblings in order. Walker goes down the tree carrying the alpha and
 * clip rect gathered so far; each visible graphic builds its own drawables, which are then moved
 * to world space, clipped and appended.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiClipping.h"
#include "engine/ui/UiHierarchy.h"

namespace engine {
namespace {

struct WalkState {
    float alpha = 1.0f;
    bool clipped = false;
    // Holds a meaningful rect only while clipped is true.
    Rect clip; // in the root canvas's local space
};

class Walker {
public:
    Walker(const Canvas& root, UiCanvasBatch& batch)
        : canvasTransform_(*root.rootCanvas()->transform()),
          worldToCanvas_(canvasTransform_.worldToLocalMatrix()),
          scaleFactor_(root.rootCanvas()->scaleFactor()),
          batch_(batch) {}

    // The state is passed by value, so changes made here reach this object's children but not its
    // siblings.
    void Visit(GameObject& object, WalkState state, bool isStart) {
        if (!object.activeInHierarchy()) return;
        const UiNode node = UiHierarchy::Inspect(object);
        // Such a nested canvas belongs to a batch of its own. The start object is exempt, or the
        // walk would end at once.
        if (!isStart && node.startsOwnSortingRoot()) return;
        if (node.hasGroups) state.alpha = UiHierarchy::GroupAlpha(object, state.alpha);
        if (state.alpha <= 0.0f) return;
        if (node.graphic != nullptr && !node.hidesOwnGraphic()) Emit(*node.graphic, state);
        // Comes after Emit, so an object's own graphic is cut only by masks above it, while its
        // children also get its bounds. Intersecting means a nested mask can narrow the clip but
        // never widen it.
        if (node.clipsChildren() && node.rect != nullptr) {
            const Rect bounds = UiHierarchy::BoundsIn(*node.rect, worldToCanvas_);
            state.clip = state.clipped ? UiClipping::Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
        for (const auto& child : object.children()) Visit(*child, state, false);
    }

private:
    void Emit(Graphic& graphic, const WalkState& state) {
        const Transform& t = *graphic.transform();
        Color tint = graphic.transitionTint();
        tint.a *= state.alpha;
        const float canvasScale = canvasTransform_.lossyScale().y;
        // Scale relative to the canvas, times the canvas's scale factor: factor 2, graphic scale
        // 1.5 and canvas scale 0.5 give 6. A zero canvas scale falls back to the plain factor to
        // avoid dividing by it.
        const float pixelsPerUnit = canvasScale != 0.0f ? scaleFactor_ * t.lossyScale().y / canvasScale : scaleFactor_;
        std::vector<UiDrawable> drawables;
        graphic.BuildDrawables(tint, pixelsPerUnit, drawables);
        const Matrix4x4& localToWorld = t.localToWorldMatrix();
        for (UiDrawable& d : drawables) {
            for (UiVertex& v : d.vertices) v.position = localToWorld.MultiplyPoint3x4(v.position);
            if (state.clipped) Clip(d, state.clip);
            if (!d.vertices.empty()) batch_.drawables.push_back(std::move(d));
        }
    }

    // The clip rect is axis-aligned only in the root canvas's space, so vertices go there and back
    // to world space afterwards.
    void Clip(UiDrawable& d, const Rect& clip) const {
        for (UiVertex& v : d.vertices) v.position = worldToCanvas_.MultiplyPoint3x4(v.position);
        d.vertices = UiClipping::ClipTriangles(d.vertices, clip);
        const Matrix4x4& canvasToWorld = canvasTransform_.localToWorldMatrix();
        for (UiVertex& v : d.vertices) v.position = canvasToWorld.MultiplyPoint3x4(v.position);
    }

    // Must stay declared before worldToCanvas_, whose initializer reads it.
    const Transform& canvasTransform_;
    const Matrix4x4 worldToCanvas_;
    const float scaleFactor_;
    UiCanvasBatch& batch_;
};

} // namespace

UiCanvasBatch UiDrawListBuilder::Build(Canvas& sortingRoot) {
    UiCanvasBatch batch;
    batch.canvas = Ref<Canvas>(&sortingRoot);
    batch.screenOverlay = sortingRoot.isScreenOverlay();
    batch.sortingOrder = sortingRoot.effectiveSortingOrder();
    GameObject& object = *sortingRoot.gameObject();
    WalkState start;
    // The walk starts below these ancestors, so their group alpha has to be brought in here.
    if (const GameObject* parent = object.parent()) start.alpha = CanvasGroup::EffectiveAlpha(*parent);
    Walker(sortingRoot, batch).Visit(object, start, true);
    return batch;
}

} // namespace engine
