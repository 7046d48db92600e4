/*
 * Works out which canvas governs a nested one, and sizes and places root canvases for the screen
 * or their camera. The parent chain is walked afresh on each query, so enabling, disabling or
 * reparenting a canvas takes effect at once. UpdateCanvas settles the scale factor, then the
 * placement, then the layout, each step using the one before. OnEnable and OnDisable add the
 * canvas to and remove it from the CanvasSystem.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace engine {
namespace {

// Disabled canvases are passed over, so a canvas whose only canvas ancestors are disabled counts
// as a root.
Canvas* EnabledCanvasOn(const GameObject* object) {
    for (Canvas* c : object->GetComponents<Canvas>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

} // namespace

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused too; placement divides by this
    // factor.
    if (!(factor > 0.0f)) {
        Debug::LogWarning("Canvas: scale factor of '" + name() + "' must be above 0; kept " + std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* scaler = rootCanvas()->GetComponent<CanvasScaler>();
    // A missing scaler, or a setting of 0 or below, gives 100.
    return scaler != nullptr && scaler->referencePixelsPerUnit > 0.0f ? scaler->referencePixelsPerUnit : 100.0f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent()) {
        if (EnabledCanvasOn(o) != nullptr) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent()) {
        // No early exit: each enabled canvas further up replaces the last, so the outermost one
        // wins.
        if (const Canvas* c = EnabledCanvasOn(o)) root = c;
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::isSortingRoot() const { return overrideSorting || isRootCanvas(); }

int Canvas::effectiveSortingOrder() const {
    for (const Canvas* c = this; c != nullptr;) {
        // A nested canvas with order 5 and no override, inside a root with order 2, climbs once
        // and returns 2.
        if (c->isSortingRoot()) return c->sortingOrder;
        const GameObject* parent = c->gameObject()->parent();
        // The search starts at the parent object, since starting at its own would find this canvas
        // again.
        c = parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    }
    return sortingOrder;
}

bool Canvas::isScreenOverlay() const {
    const Canvas* root = rootCanvas();
    // A camera canvas whose camera is unset or gone counts as an overlay, matching the fallback to
    // PlaceOnScreen in UpdateCanvas.
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.IsNull());
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera.Get();
    case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

void Canvas::UpdateCanvas() {
    RectTransform* rect = rectTransform();
    // Nested canvases are laid out by their root's rebuild, so they have nothing to do here.
    if (rect == nullptr || !isRootCanvas()) return;
    if (renderMode != RenderMode::WorldSpace) {
        Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
        const Vector2 screen = camera != nullptr
                                   ? Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()))
                                   : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        // Must come before placement, which divides the screen size by the factor. Without an
        // enabled scaler the last factor stays.
        if (scaler != nullptr && scaler->enabled()) scaleFactor_ = scaler->ComputeScaleFactor(screen);
        if (camera != nullptr) {
            PlaceBeforeCamera(*camera, screen);
        } else {
            PlaceOnScreen(screen);
        }
    }
    // Runs last because the layout depends on the rect size set above. World-space canvases come
    // straight here and keep their own transform.
    LayoutRebuilder::RebuildTree(*rect);
}

void Canvas::PlaceOnScreen(Vector2 screen) {
    Transform* t = transform();
    const Vector2 centre = screen * 0.5f;
    t->SetLocalRotation(Quaternion::identity);
    t->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    t->SetLocalPosition(Vector3(centre.x, centre.y, 0.0f));
    // The size in canvas units times the local scale covers the screen: 1080 x 1920 at factor 2
    // gives a rect of 540 x 960, centred at (540, 960).
    rectTransform()->SetDriven(Vector2(0.5f, 0.5f), centre, screen / scaleFactor_);
}

void Canvas::PlaceBeforeCamera(const Camera& camera, Vector2 screen) {
    const Transform* eye = camera.transform();
    const float distance = planeDistance;
    // World height the camera sees at the canvas. An orthographic size is half the height, so 5
    // gives 10; a perspective view of 60 degrees at distance 100 gives about 115.5.
    const float viewHeight = camera.orthographic
                                 ? 2.0f * camera.orthographicSize
                                 : 2.0f * distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector2 canvasSize = screen / scaleFactor_;
    // World units per canvas unit, taken from the height and used on all axes: a view height of 10
    // over 1000 canvas units gives 0.01. An empty screen falls back to 1 to avoid dividing by
    // zero.
    const float unit = canvasSize.y > 0.0f ? viewHeight / canvasSize.y : 1.0f;
    Transform* t = transform();
    t->SetPositionAndRotation(eye->position() + eye->forward() * distance, eye->rotation());
    t->SetLocalScale(Vector3(unit, unit, unit));
    // Reads back the local position that SetPositionAndRotation has just produced, so it has to
    // follow that call.
    rectTransform()->SetDriven(Vector2(0.5f, 0.5f), Vector2(t->localPosition()), canvasSize);
}

UiCanvasBatch Canvas::BuildDrawList() { return UiDrawListBuilder::Build(*this); }

void Canvas::ForceUpdateCanvases() {
    if (CanvasSystem* system = CanvasSystem::Current()) system->UpdateCanvases();
}

void Canvas::Awake() {
    // UpdateCanvas does nothing without a RectTransform, so one is added when the object has none.
    if (GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (World* world = World::Current()) world->GetSubsystem<CanvasSystem>().Add(*this);
    // Screens read their sizes in Start, before the first frame is drawn.
    if (isRootCanvas()) UpdateCanvas();
}

void Canvas::OnDisable() {
    // Current() may give null, and then there is no list to leave.
    if (CanvasSystem* system = CanvasSystem::Current()) system->Remove(*this);
}

} // namespace engine
