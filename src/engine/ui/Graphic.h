#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;
struct UiDrawable;

// Something the canvas draws: an image, a raw texture or text. It builds its triangles in its
// own rect space; the canvas moves them to the screen, tints them by the canvas groups above
// and clips them by the masks above.
class Graphic : public Component {
public:
    Color color = Color::white;
    // Taps hit this graphic (and so reach handlers on it and its parents) when set.
    bool raycastTarget = true;

    // Queries
    [[nodiscard]] RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; null outside a canvas.
    [[nodiscard]] Canvas* canvas() const;
    // Tint set by a selectable's colour transition; multiplies `color`.
    [[nodiscard]] Color transitionTint() const { return transitionTint_; }
    void SetTransitionTint(Color tint) { transitionTint_ = tint; }

    // Drawing
    // Appends this graphic's triangles in its local rect space, coloured by its own colour times
    // `tint` (the selectable transition and the canvas groups' alpha). Called whenever a draw
    // list is built.
    virtual void PopulateMesh(UiMesh& mesh, Color tint) const = 0;
    // The texture the triangles sample; null draws them untextured.
    [[nodiscard]] virtual Texture* mainTexture() const { return nullptr; }
    // Draw entries in local rect space; one per texture. Text overrides it (one per atlas page).
    virtual void BuildDrawables(Color tint, float pixelsPerUnit, std::vector<UiDrawable>& out);

    // Hit test of a point in local rect space; the rect by default.
    [[nodiscard]] virtual bool ContainsLocalPoint(Vector2 localPoint) const;

    // Adds the RectTransform every graphic needs when the object has none.
    void Awake() override;

private:
    Color transitionTint_ = Color::white;
};

} // namespace engine
