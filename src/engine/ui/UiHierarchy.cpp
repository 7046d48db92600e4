/*
 * Inspect sorts an object's components into a UiNode in one loop, so a walk can decide from that
 * record whether to draw, clip or skip. GroupAlpha and GroupBlocksRaycasts then fold the object's
 * groups into the value handed down from its parent; hasGroups tells the walk when that second
 * component lookup can matter. BoundsIn supplies the box to compare against in canvas space.
 * Nothing is cached here, so results follow the components' present state.
 */
#include "engine/ui/UiHierarchy.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The engine's own components that are certainly no graphic. Comparing exact types first spares
// a dynamic_cast per component and object on every walk, which dominated the UI's frame time.
bool IsKnownNonGraphic(const std::type_info& type) {
    // These are exact matches: a class derived from one of them still reaches the dynamic_cast. A
    // type that is a Graphic must stay off this list, or AsGraphic returns null for it.
    return type == typeid(Transform) || type == typeid(Button) || type == typeid(Toggle) || type == typeid(Slider) ||
           type == typeid(ScrollRect) || type == typeid(CanvasScaler) || type == typeid(LayoutElement) ||
           type == typeid(HorizontalLayoutGroup) || type == typeid(VerticalLayoutGroup) || type == typeid(GridLayoutGroup) ||
           type == typeid(ContentSizeFitter);
}

// The exact type match makes the static_casts valid; any other Graphic subclass is found by the
// dynamic_cast at the end.
Graphic* AsGraphic(Component* component, const std::type_info& type) {
    if (type == typeid(Image)) return static_cast<Image*>(component);
    if (type == typeid(Text)) return static_cast<Text*>(component);
    if (type == typeid(RawImage)) return static_cast<RawImage*>(component);
    if (IsKnownNonGraphic(type)) return nullptr;
    return dynamic_cast<Graphic*>(component);
}

} // namespace

bool UiNode::startsOwnSortingRoot() const { return canvas != nullptr && canvas->isSortingRoot(); }

bool UiNode::hidesOwnGraphic() const { return mask != nullptr && !mask->showMaskGraphic; }

UiNode UiHierarchy::Inspect(const GameObject& object) {
    UiNode node;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) {
            // Taken before the enabled test below, so the rect is found whatever that component's
            // state.
            node.rect = static_cast<RectTransform*>(c);
            continue;
        }
        if (!c->enabled() || c->IsPendingDestroy()) continue;
        if (type == typeid(Canvas)) {
            if (node.canvas == nullptr) node.canvas = static_cast<Canvas*>(c);
        } else if (type == typeid(CanvasGroup)) {
            node.hasGroups = true;
        } else if (type == typeid(Mask)) {
            // The last enabled mask wins, while for canvas and graphic the first one is kept.
            node.mask = static_cast<Mask*>(c);
        } else if (type == typeid(RectMask2D)) {
            node.rectMask = true;
        } else if (node.graphic == nullptr) {
            node.graphic = AsGraphic(c, type);
        }
    }
    return node;
}

// Groups apply in component order. With 0.5 inherited, a group of 0.5 gives 0.25; with
// ignoreParentGroups it gives 0.5, which also discards earlier groups on the same object.
float UiHierarchy::GroupAlpha(const GameObject& object, float inherited) {
    float alpha = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * Mathf::Clamp01(group->alpha);
    }
    return alpha;
}

// Once blocking is off, a later group turns it on again only if it has both ignoreParentGroups and
// blocksRaycasts.
bool UiHierarchy::GroupBlocksRaycasts(const GameObject& object, bool inherited) {
    bool blocks = inherited;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
    }
    return blocks;
}

// The result is axis-aligned and encloses the rect: a 2 by 2 square turned 45 degrees in the
// canvas plane gives about 2.83 by 2.83.
Rect UiHierarchy::BoundsIn(const RectTransform& rect, const Matrix4x4& worldToCanvas) {
    Vector2 low(Mathf::Infinity, Mathf::Infinity);
    Vector2 high(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 p(worldToCanvas.MultiplyPoint3x4(corner));
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine
