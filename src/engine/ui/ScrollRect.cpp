/*
 * Turns pointer drags, leftover velocity and the pull of the edges into a new anchored position
 * for the content. View and content bounds are both measured in the view's local space, and
 * CalculateOffset compares them to tell how far the content has come away from an edge. OnDrag
 * works from the pointer and content positions that OnBeginDrag stored. LateUpdate moves the
 * content while no drag runs, measures velocity while one does, and reports a changed position
 * either way.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Pulling past an edge moves the content less and less, up to a view's size at most.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // With a view of 100, a pull of 100 gives (1 - 1/1.55) * 100, about 35.5, and a pull of 1000
    // gives about 84.6. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (c == nullptr || view == nullptr) return {};
    // The box starts inside out so that the first corner sets both min and max.
    Bounds2 b{Vector2(Mathf::Infinity, Mathf::Infinity), Vector2(-Mathf::Infinity, -Mathf::Infinity)};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector2 p(view->transform()->InverseTransformPoint(corner));
        b.min = Vector2::Min(b.min, p);
        b.max = Vector2::Max(b.max, p);
    }
    // Content smaller than the view behaves as if it were as large, around its pivot.
    const Bounds2 viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.size()[axis] - b.size()[axis];
        if (excess <= 0.0f) continue;
        // Growing around the pivot keeps the content's pivot side where it is. Content at 0..40 in
        // a view 100 wide has an excess of 60: with pivot 0 the centre becomes 20 + 30 = 50 and
        // the box 0..100, with pivot 1 it becomes -10 and the box -60..40.
        const float centre = (b.min[axis] + b.max[axis]) * 0.5f - excess * (c->pivot()[axis] - 0.5f);
        b.min[axis] = centre - viewBounds.size()[axis] * 0.5f;
        b.max[axis] = centre + viewBounds.size()[axis] * 0.5f;
    }
    return b;
}

// The delta is an anchored-position change added straight to view-space bounds, which holds for a
// direct, unrotated, unscaled child. ContentBounds is at least as large as the view, so at most
// one edge per axis shows a gap. With a view of 0..100 and content at 10..210 the x offset is -10.
// A switched-off axis yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds2 view = ViewBounds();
    Bounds2 c = ContentBounds();
    c.min += delta;
    c.max += delta;
    if (horizontal) {
        if (c.min.x > view.min.x) {
            offset.x = view.min.x - c.min.x;
        } else if (c.max.x < view.max.x) {
            offset.x = view.max.x - c.max.x;
        }
    }
    if (vertical) {
        if (c.max.y < view.max.y) {
            offset.y = view.max.y - c.max.y;
        } else if (c.min.y > view.min.y) {
            offset.y = view.min.y - c.min.y;
        }
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds2 view = ViewBounds();
    const Bounds2 c = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = c.size()[axis] - view.size()[axis];
        // Content that fits was padded to the view's size, so nothing is hidden and the division
        // below would be by zero. The answer is then one end or the other.
        if (hidden <= 0.0f) {
            result[axis] = view.min[axis] > c.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // A view of 0..100 over content at -50..250 hides 200, so the result is 50 / 200 = 0.25.
        result[axis] = (view.min[axis] - c.min[axis]) / hidden;
    }
    return result;
}

// The position is not limited to 0..1, and the horizontal and vertical switches are not consulted.
// The event is not raised here; the next LateUpdate sees the new position and raises it.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    Vector2 anchored = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        const float wantedMin = view.min[axis] - position[axis] * hidden;
        anchored[axis] += wantedMin - bounds.min[axis];
    }
    c->SetAnchoredPosition(anchored);
    // Leftover velocity would carry the content away from the requested place.
    velocity_ = Vector2::zero;
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return false;
    const Canvas* canvas = view->GetComponentInParent<Canvas>();
    const std::optional<Vector2> point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, canvas != nullptr ? canvas->eventCamera() : nullptr);
    // On failure `local` stays unwritten, so OnBeginDrag keeps its old pointerStart_ and starts no
    // drag.
    if (!point) return false;
    local = *point;
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!isActiveAndEnabled() || content.IsNull() || !LocalPointer(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || content.IsNull() || !LocalPointer(eventData, local)) return;
    // Measuring from the start of the drag, not from the last event, keeps the content under the
    // pointer again once it returns from beyond an edge.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // First the content is put back fully on the edge, then the elastic case lets part of the pull
    // out again. Pulled 100 past the left edge of a view 100 wide, the offset is -100 and the
    // content ends about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

// velocity_ is kept, since LateUpdate turns it into the glide after a flick.
void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) { dragging_ = false; }

void ScrollRect::OnDisable() {
    // OnDrag checks this flag but not whether the component is enabled, so clearing it ends a drag
    // in progress.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) c->SetAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    // The dt test skips frames without elapsed time, when there is nothing to advance.
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        const Vector2 anchored = c->anchoredPosition();
        Vector2 position = anchored;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // SmoothDamp updates `speed` in place, so the spring picks up the flick's velocity
                // and hands back its own for the next frame.
                position[axis] = Mathf::SmoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, elasticity, Mathf::Infinity, dt);
                velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 100 falls to 13.5 after one second however many frames that took. Below
                // 1 unit per second it snaps to zero.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
        SetContentPosition(position);
    }
    const Vector2 now = c->anchoredPosition();
    // Blending smooths out uneven frames: with dt 0.02 the newest measurement counts for a fifth.
    // Holding the pointer still lets the velocity fade before release.
    if (dragging_ && inertia && dt > 0.0f) velocity_ = Vector2::Lerp(velocity_, (now - previousPosition_) / dt, dt * 10.0f);
    if (now != previousPosition_) {
        // Stored before the event, so a handler that moves the content causes another report in
        // the next LateUpdate.
        previousPosition_ = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine
