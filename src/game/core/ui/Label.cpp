/*
 * Each late update projects the world point to the viewport, swaps its x for the fixed left edge
 * and converts the result to screen units, so the world object's sideways movement does not shift
 * the label.
 */
#include "game/core/ui/Label.h"

#include "engine/render/Camera.h"
#include "game/core/level/IAimingCamera.h"

void Label::Start() {
    // Looked up once; a camera that appears later is not picked up.
    if (IAimingCamera::Current() != nullptr) mainCamera = IAimingCamera::CurrentMainCamera();
}

void Label::LateUpdate() {
    const engine::Transform* world = labelPosWorld.Get();
    engine::Transform* element = UI_Element.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (world == nullptr || element == nullptr || camera == nullptr) return;
    engine::Vector3 viewport = camera->WorldToViewportPoint(world->position());
    viewport.x = LeftEdgeViewportX;
    const engine::Vector3 screen = camera->ViewportToScreenPoint(viewport) + offsetLabel;
    if (engine::Vector3::Distance(element->position(), screen) > MoveThreshold) element->SetPosition(screen);
}
