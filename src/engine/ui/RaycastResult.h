#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// A UI graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject; // the graphic's object; null when nothing was hit
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;         // the canvas (sorting root) it was found in
    int depth = 0;              // draw position inside that canvas; higher is drawn later
    Vector2 screenPosition;
    Vector3 worldPosition;      // where the pointer's ray meets the graphic

    [[nodiscard]] bool isValid() const { return !gameObject.IsNull(); }
};

} // namespace engine
