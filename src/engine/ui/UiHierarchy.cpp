#include "engine/ui/UiHierarchy.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
T* FirstEnabled(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled() || component->IsPendingDestroy()) continue;
        if (auto* t = dynamic_cast<T*>(component.get())) return t;
    }
    return nullptr;
}

} // namespace

Canvas* UiHierarchy::EnabledCanvas(const GameObject& object) { return FirstEnabled<Canvas>(object); }

Graphic* UiHierarchy::EnabledGraphic(const GameObject& object) { return FirstEnabled<Graphic>(object); }

bool UiHierarchy::StartsOwnSortingRoot(const GameObject& object) {
    const Canvas* canvas = EnabledCanvas(object);
    return canvas != nullptr && canvas->isSortingRoot();
}

bool UiHierarchy::ClipsChildren(const GameObject& object) {
    return FirstEnabled<Mask>(object) != nullptr || FirstEnabled<RectMask2D>(object) != nullptr;
}

bool UiHierarchy::HidesOwnGraphic(const GameObject& object) {
    const Mask* mask = FirstEnabled<Mask>(object);
    return mask != nullptr && !mask->showMaskGraphic;
}

float UiHierarchy::GroupAlpha(const GameObject& object, float inherited) {
    float alpha = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * Mathf::Clamp01(group->alpha);
    }
    return alpha;
}

bool UiHierarchy::GroupBlocksRaycasts(const GameObject& object, bool inherited) {
    bool blocks = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    return blocks;
}

Rect UiHierarchy::BoundsIn(const GameObject& object, const Matrix4x4& worldToCanvas) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return Rect();
    Vector2 low(Mathf::Infinity, Mathf::Infinity);
    Vector2 high(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector2 p(worldToCanvas.MultiplyPoint3x4(corner));
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine
