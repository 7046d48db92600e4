/*
 * Gives UI graphics their defaults: one draw entry built from the mesh, a hit test against the
 * rect, and a lookup of the canvas they belong to. Subclasses supply the triangles through
 * PopulateMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    for (const GameObject* o = gameObject(); o != nullptr; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            // A disabled canvas is passed over and the search goes on upwards.
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

void Graphic::BuildDrawables(Color tint, float /*pixelsPerUnit*/, std::vector<UiDrawable>& out) {
    UiMesh mesh;
    PopulateMesh(mesh, tint);
    // An empty mesh adds no entry to the list.
    if (mesh.empty()) return;
    UiDrawable drawable;
    drawable.source = Ref<Graphic>(this);
    drawable.texture = Ref<Texture>(mainTexture());
    drawable.vertices = std::move(mesh.vertices());
    out.push_back(std::move(drawable));
}

bool Graphic::ContainsLocalPoint(Vector2 localPoint) const {
    const RectTransform* rect = rectTransform();
    // Without a RectTransform nothing can be hit.
    return rect != nullptr && rect->rect().Contains(localPoint);
}

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

} // namespace engine
