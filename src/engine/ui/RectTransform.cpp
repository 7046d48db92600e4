/*
 * Turns anchors, pivot, position and size delta into a rect and a local position on the Transform.
 * The setters first take over any outside move of the Transform, then store the new value and call
 * Apply, which recomputes this rect and cascades to the child rects. Apply remembers the position
 * it wrote and the anchor point it used, and SyncFromTransform compares against these to detect a
 * move made by other code. After the first Apply, rect() answers from the stored result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

// Exact: layout code sets the same values every frame, and only real changes should cascade.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    if (object == nullptr) return nullptr;
    return object->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Has to come before the comparison and the change: an outside move is converted with the
    // anchor point of the last Apply, which the new value would replace.
    SyncFromTransform();
    if (applied_ && Same(anchorMin_, value)) return;
    anchorMin_ = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncFromTransform();
    if (applied_ && Same(anchorMax_, value)) return;
    anchorMax_ = value;
    Apply();
}

// Sets both anchors with a single Apply, where two separate calls could run the cascade through
// the children twice.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    if (applied_ && Same(anchorMin_, min) && Same(anchorMax_, max)) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    SyncFromTransform();
    if (applied_ && Same(pivot_, value)) return;
    pivot_ = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncFromTransform();
    if (applied_ && Same(sizeDelta_, value)) return;
    sizeDelta_ = value;
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncFromTransform();
    if (applied_ && Same(anchoredPosition_, value)) return;
    anchoredPosition_ = value;
    Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, position 0
// and size 100 the corner is at -50; setting -30 gives an offset of 20, size 80 and position 10,
// and the far corner stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    Apply();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// The counterpart of SetOffsetMin: the lower-left corner stays, so the position moves by the
// pivot's share of the growth.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    const int i = Index(axis);
    const Vector2 parentSize = ParentRect().size();
    // The anchors' span already supplies part of the size. In a parent 400 wide, anchors at 0.25
    // and 0.75 span 200, so a size of 300 needs a delta of 100.
    const float wanted = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    if (applied_ && sizeDelta_[i] == wanted) return;
    sizeDelta_[i] = wanted;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncFromTransform();
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // The position is that of the pivot, not of the near edge. With inset 10, size 40 and pivot
    // 0.5 it is 10 + 20 = 30 from the left edge and -10 - 20 = -30 from the right one.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Apply();
}

void RectTransform::StretchToParent() {
    SyncFromTransform();
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::one;
    sizeDelta_ = Vector2::zero;
    anchoredPosition_ = Vector2::zero;
    Apply();
}

// Before the first Apply there is no stored rect, so it is worked out from the fields on each
// call.
Rect RectTransform::rect() const { return applied_ ? rect_ : ComputeRect(); }

Rect RectTransform::ComputeRect() const {
    const Vector2 parentSize = ParentRect().size();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncFromTransform();
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform* t = transform();
    for (Vector3& c : corners) c = t->TransformPoint(c);
    return corners;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::ForceUpdateRectTransforms() { Apply(); }

void RectTransform::SetDriven(Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    const Vector3 local = transform()->localPosition();
    // The Transform's position is compared too, so a canvas rect that other code moved is put back
    // even when the layout values are the same.
    const bool unchanged = Same(anchorMin_, Vector2::zero) && Same(anchorMax_, Vector2::zero) && Same(pivot_, pivot) &&
                           Same(anchoredPosition_, anchoredPosition) && Same(sizeDelta_, sizeDelta) &&
                           Same(appliedLocal_, Vector2(local));
    if (applied_ && unchanged) return;
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::zero;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    // Marks the current position as already known. Otherwise the sync inside Apply would read an
    // outside move back and overwrite the anchored position given here.
    appliedLocal_ = Vector2(transform()->localPosition());
    Apply();
}

void RectTransform::Awake() { Apply(); }

void RectTransform::OnTransformParentChanged() {
    if (applied_) {
        const Vector3 local = transform()->localPosition();
        // A move that kept the world position left a new local one: the object stays where it is
        // on screen. Otherwise the layout values carry over to the new parent.
        if (local.x != appliedLocal_.x || local.y != appliedLocal_.y) {
            anchoredPosition_ = Vector2(local) - AnchorReference(ParentRect());
        }
        // Keeps the sync in Apply from converting this move a second time with the old parent's
        // anchor point.
        appliedLocal_ = Vector2(local);
    }
    Apply();
}

// Const because getters call it, hence the mutable fields. If Apply wrote 50 + 10 = 60 and other
// code moved the Transform to 75, the anchored position becomes 75 - 50 = 25. A change of z alone
// is not a move.
void RectTransform::SyncFromTransform() const {
    if (!applied_) return;
    const Vector3 local = transform()->localPosition();
    if (local.x == appliedLocal_.x && local.y == appliedLocal_.y) return;
    anchoredPosition_ = Vector2(local) - appliedAnchor_;
    appliedLocal_ = Vector2(local);
}

void RectTransform::Apply() {
    SyncFromTransform();
    const Rect parent = ParentRect();
    const Vector2 anchor = AnchorReference(parent);
    const Vector2 local = anchor + anchoredPosition_;
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect(-Vector2::Scale(pivot_, size), size);
    Transform* t = transform();
    const Vector3 current = t->localPosition();
    // Only x and y belong to the layout; z is passed through as it was.
    if (current.x != local.x || current.y != local.y) t->SetLocalPosition(Vector3(local.x, local.y, current.z));
    appliedLocal_ = local;
    appliedAnchor_ = anchor;
    applied_ = true;
    // Runs last because each child reads this rect through ParentRect. A child without a
    // RectTransform is passed over together with everything below it.
    for (const auto& child : gameObject()->children()) {
        if (RectTransform* childRect = child->GetComponent<RectTransform>()) childRect->Apply();
    }
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect() : Rect();
}

// The anchor point in the parent's local space, taken at the pivot's share of the way between the
// two anchors. For a parent 200 wide with its pivot in the middle, x starts at -100, so anchors 0
// and 0.5 with pivot 0.5 give the fraction 0.25 and the point -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 fraction = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), fraction);
}

} // namespace engine
