#pragma once
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Matrix4x4;

// Questions the draw-list builder and the raycaster ask about each UI object on their walk.
class UiHierarchy {
public:
    [[nodiscard]] static Canvas* EnabledCanvas(const GameObject& object);
    [[nodiscard]] static Graphic* EnabledGraphic(const GameObject& object);
    // A nested canvas that draws on its own; walks of the outer canvas skip its branch.
    [[nodiscard]] static bool StartsOwnSortingRoot(const GameObject& object);
    // A Mask or RectMask2D clips the branch below.
    [[nodiscard]] static bool ClipsChildren(const GameObject& object);
    [[nodiscard]] static bool HidesOwnGraphic(const GameObject& object);
    // The inherited group alpha or raycast switch after the groups on this object.
    [[nodiscard]] static float GroupAlpha(const GameObject& object, float inherited);
    [[nodiscard]] static bool GroupBlocksRaycasts(const GameObject& object, bool inherited);
    // The object's rect as bounds in the space `worldToCanvas` maps to (its whole rect if none).
    [[nodiscard]] static Rect BoundsIn(const GameObject& object, const Matrix4x4& worldToCanvas);
};

} // namespace engine
