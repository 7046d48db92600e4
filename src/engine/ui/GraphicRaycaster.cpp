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

struct WalkState {
    bool blocks = true;   // no canvas group above lets taps through
    bool insideMasks = true;
};

class Walker {
public:
    Walker(Canvas& root, Vector2 point) : root_(root), camera_(root.eventCamera()), point_(point) {}

    void Visit(GameObject& object, WalkState state, bool isStart) {
        if (!object.activeInHierarchy()) return;
        if (!isStart && UiHierarchy::StartsOwnSortingRoot(object)) return;
        state.blocks = UiHierarchy::GroupBlocksRaycasts(object, state.blocks);
        if (!state.blocks) return;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        const std::optional<Vector3> world =
            rect != nullptr ? RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, point_, camera_) : std::nullopt;
        Graphic* graphic = UiHierarchy::EnabledGraphic(object);
        if (graphic != nullptr && graphic->raycastTarget && state.insideMasks && world) {
            if (graphic->ContainsLocalPoint(Vector2(object.transform()->InverseTransformPoint(*world)))) Record(*graphic, *world);
        }
        if (UiHierarchy::ClipsChildren(object)) {
            state.insideMasks = state.insideMasks && world && rect->rect().Contains(Vector2(object.transform()->InverseTransformPoint(*world)));
        }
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
    if (const GameObject* parent = object.parent()) start.blocks = CanvasGroup::AllowsRaycasts(*parent);
    Walker walker(sortingRoot, screenPoint);
    walker.Visit(object, start, true);
    return walker.TakeTopFirst();
}

} // namespace engine
