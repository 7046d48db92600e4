/*
 * Maps points between world, viewport and screen, decides which renderers a camera sees, and runs
 * its render. pixelRect and aspect feed both the matrices and the point conversions, which work
 * from the field of view and pose directly instead of inverting a matrix. Enabling and disabling
 * add the camera to the RenderSystem and remove it; the static lookups and VisibleRenderers read
 * that system's lists and give null, zero or an empty list when there is no system. The
 * conversions keep z pointing forward, while the matrices flip it.
 */
#include "engine/render/Camera.h"

#include <exception>
#include <string>

#include "engine/base/CopyFields.h"
#include "engine/base/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Keeps a point on the camera's own plane from dividing by zero.
constexpr float kMinDepth = 1e-7f;

// Keeps the sign, so a point just behind the camera stays behind: -1e-9 becomes -1e-7, while
// exactly 0 becomes +1e-7.
float SafeDepth(float z) {
    if (Mathf::Abs(z) >= kMinDepth) return z;
    return z < 0.0f ? -kMinDepth : kMinDepth;
}

// Inside the half-space a*x + b*y + c*z + d >= 0 by at least part of the box.
bool BoxReachesPlane(const Bounds& box, Vector4 plane) {
    // The box's half-size measured along the plane's normal. The normal need not be unit length,
    // since `side` scales with it too. With extents (1, 1, 1), plane (1, 0, 0, 0) and centre x
    // -0.5, side -0.5 plus reach 1 is 0.5, so part of the box is inside.
    const float reach = box.extents.x * Mathf::Abs(plane.x) + box.extents.y * Mathf::Abs(plane.y) +
                        box.extents.z * Mathf::Abs(plane.z);
    const float side = plane.x * box.center.x + plane.y * box.center.y + plane.z * box.center.z + plane.w;
    return side + reach >= 0.0f;
}

} // namespace

// The cameras of the world

Camera* Camera::main() {
    const RenderSystem* system = RenderSystem::Find();
    if (system == nullptr) return nullptr;
    for (Camera* camera : system->cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    const RenderSystem* system = RenderSystem::Find();
    return system != nullptr ? system->CamerasInRenderOrder() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() {
    const RenderSystem* system = RenderSystem::Find();
    return system != nullptr ? static_cast<int>(system->cameras().size()) : 0;
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
}

// Target and viewport

Rect Camera::pixelRect() const {
    const RenderTexture* target = targetTexture.Get();
    const float w = static_cast<float>(target != nullptr ? target->width() : Screen::width());
    const float h = static_cast<float>(target != nullptr ? target->height() : Screen::height());
    // The edges are clamped, not the size, so a rect hanging over the side loses only the
    // overhang: x -0.25 with width 1 on an 800 pixel wide target gives x 0 and width 600.
    const float x0 = Mathf::Clamp01(rect.xMin());
    const float x1 = Mathf::Clamp01(rect.xMax());
    const float y0 = Mathf::Clamp01(rect.yMin());
    const float y1 = Mathf::Clamp01(rect.yMax());
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

void Camera::SetPixelRect(Rect pixels) {
    const RenderTexture* target = targetTexture.Get();
    const float w = static_cast<float>(target != nullptr ? target->width() : Screen::width());
    const float h = static_cast<float>(target != nullptr ? target->height() : Screen::height());
    // A target without a size would mean dividing by zero, so `rect` keeps its old value. What is
    // stored below is not clamped; pixelRect does that on reading.
    if (w <= 0.0f || h <= 0.0f) return;
    rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// Matrices

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // With orthographicSize 5 and aspect 1.6 the view is 16 units wide and 10 high.
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Without a transform the camera counts as unrotated at the origin, which leaves just the z
    // flip.
    if (t == nullptr) return Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
    // The right-hand factor acts first: move the camera to the origin, then undo its rotation. The
    // object's scale is left out, so scaling the object does not stretch the view.
    const Matrix4x4 worldToLocal = Matrix4x4::Rotate(Quaternion::Inverse(t->rotation())) * Matrix4x4::Translate(-t->position());
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * worldToLocal;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    const Matrix4x4 localToWorld = t != nullptr ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one) : Matrix4x4::identity;
    // The z flip is its own inverse, so applying it first here exactly undoes worldToCameraMatrix,
    // which applies it last.
    return localToWorld * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

// Conversions

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = t != nullptr ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
    // In perspective half the view height grows with depth: at 60 degrees and z 10 it is about
    // 5.77. Behind the camera it turns negative, so x and y come out mirrored; the sign of the
    // returned z tells the two cases apart.
    const float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * SafeDepth(local.z);
    const float halfWidth = halfHeight * aspect();
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

// Reverses the scaling in WorldToViewportPoint: 0..1 becomes -1..1, times the half size at that
// depth. In perspective a z of 0 puts every viewport point at the camera's own position.
Vector3 Camera::ViewportToLocal(Vector3 viewport) const {
    const float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
    const float halfWidth = halfHeight * aspect();
    return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    const Vector3 local = ViewportToLocal(viewport);
    return t != nullptr ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // Subtracting the rect's corner makes the result relative to this camera's part of the target:
    // with a rect from 400 to 800, screen x 600 gives 0.5. An axis without size gives 0.
    const Rect pixels = pixelRect();
    const float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Transform* t = transform();
    const Quaternion rotation = t != nullptr ? t->rotation() : Quaternion::identity;
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel and differ only in origin. Perspective rays fan out from the
    // camera, and depth 1 serves for the direction because any positive depth gives the same one.
    if (orthographic) return Ray(origin, rotation * Vector3::forward);
    return Ray(origin, rotation * ViewportToLocal({viewport.x, viewport.y, 1.0f}));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// Visibility

bool Camera::CanSee(const Renderer& renderer) const { return Sees(renderer, projectionMatrix() * worldToCameraMatrix()); }

bool Camera::Sees(const Renderer& renderer, const Matrix4x4& worldToClip) const {
    const GameObject* object = renderer.gameObject();
    if (object == nullptr || !renderer.isActiveAndEnabled()) return false;
    if (!LayerMask{cullingMask}.Contains(object->layer())) return false;
    // A clip-space point is inside when x, y and z each lie within -w..w. Adding a row to the w
    // row, or subtracting it, turns those bounds into six world-space planes. The test errs
    // towards visible: a box outside the view but not wholly beyond any single plane still passes.
    const Vector4 w = worldToClip.GetRow(3);
    const Bounds box = renderer.bounds();
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = worldToClip.GetRow(axis);
        if (!BoxReachesPlane(box, w + row) || !BoxReachesPlane(box, w - row)) return false;
    }
    return true;
}

std::vector<Renderer*> Camera::VisibleRenderers() const {
    std::vector<Renderer*> seen;
    const RenderSystem* system = RenderSystem::Find();
    if (system == nullptr) return seen;
    // Built once for the whole loop, which is why Sees takes the matrix as a parameter.
    const Matrix4x4 worldToClip = projectionMatrix() * worldToCameraMatrix();
    for (Renderer* renderer : system->renderers()) {
        if (Sees(*renderer, worldToClip)) seen.push_back(renderer);
    }
    return seen;
}

// Settings and rendering

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    CopyFields(*this, other);
    if (gameObject() != nullptr && other.gameObject() != nullptr) gameObject()->SetLayer(other.gameObject()->layer());
    if (transform() != nullptr && other.transform() != nullptr) {
        // World values, so the poses match even when the two objects have different parents.
        transform()->SetPositionAndRotation(other.transform()->position(), other.transform()->rotation());
    }
}

void Camera::Render() {
    // The messages and the drawing callback can run code that calls Render on this camera again;
    // the flag stops that recursion. It is kept per camera, so another camera may still render
    // from inside this one.
    if (rendering_) {
        Debug::LogError("Camera '" + name() + "': asked to render from inside its own render; ignored");
        return;
    }
    rendering_ = true;
    // Counted before drawing, so a headless or failed render counts too.
    ++renderCount_;
    if (RenderTexture* target = targetTexture.Get()) target->Create();
    if (GameObject* object = gameObject()) object->SendMessage("OnPreRender");
    const RenderSystem* system = RenderSystem::Find();
    if (system != nullptr && system->cameraRenderer()) {
        // A drawing failure is logged here so that OnPostRender still runs and `rendering_` is
        // cleared; left set, it would make this camera refuse every later render.
        try {
            system->cameraRenderer()(*this);
        } catch (const std::exception& e) {
            Debug::LogException("Camera '" + name() + "': drawing failed: " + e.what());
        }
    }
    if (GameObject* object = gameObject()) object->SendMessage("OnPostRender");
    rendering_ = false;
}

} // namespace engine
