/*
 * Turns a held finger into a crosshair position in viewport units. Follow records where the finger
 * is and Drag adds its travel since the last position handled, so Drag needs Follow to have run
 * first in the same frame. LimitToScreenBox then works on the crosshair that Drag left, while
 * FireDue keeps the gun's cadence apart from the drag.
 */
#include "game/hero/vehicles/CrosshairDrag.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

engine::Vector2 ViewportOf(engine::Vector2 screen) {
    return {screen.x / static_cast<float>(engine::Screen::width()), screen.y / static_cast<float>(engine::Screen::height())};
}

} // namespace

CrosshairDrag::Finger CrosshairDrag::Follow() {
    const auto& touches = engine::Input::touches();
    if (!touch) {
        if (touches.empty()) {
            touchLastEndPos = touchStartPosition;
            return Finger::NoTouch;
        }
        touchStartPosition = ViewportOf(touches.front().position);
        fingerId = touches.front().fingerId;
        touch = true;
        // Start, last and end positions agree on a drag's first frame, so the crosshair does not
        // jump to where the finger lands.
        touchLastEndPos = touchStartPosition;
    }
    if (touches.empty()) return Finger::NoTouch;
    touchEndPosition = ViewportOf(touches.front().position);
    // Only the first touch in the list is compared, so the drag's own finger further down the list
    // still gives OtherFinger.
    return touches.front().fingerId == fingerId ? Finger::Aiming : Finger::OtherFinger;
}

void CrosshairDrag::Drag() {
    const engine::Vector2 moved = touchPositionLerp + (touchEndPosition - touchLastEndPos);
    touchPositionLerp = {engine::Mathf::Clamp(moved.x, minViewport, maxViewport), engine::Mathf::Clamp(moved.y, minViewport, maxViewport)};
    touchLastEndPos = touchEndPosition;
}

bool CrosshairDrag::FireDue(float now, float fireRate) {
    // The comparison is strict: a volley at 3.0 with a rate of 0.2 sets 3.2, and the next one
    // comes just after that.
    if (!(lastFire < now)) return false;
    lastFire = now + fireRate;
    return true;
}

float CrosshairDrag::ScreenScale(float pixelWidth, float pixelHeight) {
    // A 540 × 1920 screen gives min(0.5, 1) = 0.5, so a limit of 200 becomes 100 pixels each way.
    return engine::Mathf::Min(pixelWidth / referenceWidth, pixelHeight / referenceHeight);
}

engine::Vector2 CrosshairDrag::ClampToBox(engine::Vector2 screenPoint, engine::Vector2 midPoint, float scale, float limitX, float limitY) {
    return {engine::Mathf::Clamp(screenPoint.x, midPoint.x - limitX * scale, midPoint.x + limitX * scale),
            engine::Mathf::Clamp(screenPoint.y, midPoint.y - limitY * scale, midPoint.y + limitY * scale)};
}

void CrosshairDrag::LimitToScreenBox(const engine::Camera& camera, float limitX, float limitY) {
    const float width = static_cast<float>(camera.pixelWidth());
    const float height = static_cast<float>(camera.pixelHeight());
    // The box is measured in pixels, so the crosshair goes to screen space, is clamped there and
    // comes back to viewport units.
    const engine::Vector3 onScreen = camera.ViewportToScreenPoint({touchPositionLerp.x, touchPositionLerp.y, 0.0f});
    const engine::Vector2 midPoint{width / 2.0f, height / 2.0f};
    const engine::Vector2 kept = ClampToBox({onScreen.x, onScreen.y}, midPoint, ScreenScale(width, height), limitX, limitY);
    const engine::Vector3 back = camera.ScreenToViewportPoint({kept.x, kept.y, 0.0f});
    touchPositionLerp = {back.x, back.y};
}
