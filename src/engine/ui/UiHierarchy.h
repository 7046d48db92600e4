#pragma once
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Mask;
class Matrix4x4;
class RectTransform;

// What the draw-list builder and the raycaster need to know about one UI object, found in one
// pass over its components (enabled ones only). Pointers are for the current walk only.
struct UiNode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr; // the first one
    const Mask* mask = nullptr;
    bool rectMask = false;
    bool hasGroups = false;

    // A nested canvas that draws on its own; walks of the outer canvas skip its branch.
    [[nodiscard]] bool startsOwnSortingRoot() const;
    // A Mask or RectMask2D clips the branch below.
    [[nodiscard]] bool clipsChildren() const { return mask != nullptr || rectMask; }
    [[nodiscard]] bool hidesOwnGraphic() const;
};

// Questions the draw-list builder and the raycaster ask about each UI object on their walk.
class UiHierarchy {
public:
    [[nodiscard]] static UiNode Inspect(const GameObject& object);
    // The inherited group alpha or raycast switch after the groups on this object.
    [[nodiscard]] static float GroupAlpha(const GameObject& object, float inherited);
    [[nodiscard]] static bool GroupBlocksRaycasts(const GameObject& object, bool inherited);
    // The object's rect as bounds in the space `worldToCanvas` maps to.
    [[nodiscard]] static Rect BoundsIn(const RectTransform& rect, const Matrix4x4& worldToCanvas);
};

} // namespace engine
