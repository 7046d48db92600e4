#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// The UI layout of an object, next to its Transform: anchors (fractions of the parent's rect),
// a pivot (fraction of its own rect), the anchored position (pivot relative to the anchor
// point) and the size delta (size beyond the anchors' span). From these and the parent's rect
// it computes its own rect and keeps the Transform's local x and y there, so everything that
// reads the Transform (world corners, world positions of icons) sees the UI layout.
//
// Moving the Transform directly (tweens of the local position, SetPosition) is taken over as
// a new anchored position the next time the rect is read.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    [[nodiscard]] const char* TypeName() const override { return "RectTransform"; }

    // Creates an object with a RectTransform under `parent` (or at the scene root).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    // Layout data
    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // Lower-left corner relative to the lower-left anchor, and upper-right to the upper-right.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Changes sizeDelta so the rect gets this size along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends to one parent edge and places the rect `inset` away from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches the rect over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    // Results
    // The rect in local space: its origin is the pivot.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vector2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The parent's RectTransform, if the parent has one.
    [[nodiscard]] RectTransform* parentRect() const;

    // Engine
    // Re-applies the layout of this object and everything below it to their Transforms.
    void ForceUpdateRectTransforms();
    // Called by the canvas that owns this rect: anchors at the parent's origin and the given
    // layout, without reading back a moved Transform first.
    void SetDriven(Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    void Awake() override;
    void OnTransformParentChanged() override;

    // The fields data may set (scene files, clones); Awake applies them to the Transform.
    using EngineFieldsType = RectTransform;
    template <class V> void VisitFields(V& v) {
        VisitLayout(*this, v);
        // Data may have written the fields directly.
        Apply();
    }
    template <class V> void VisitFields(V& v) const { VisitLayout(*this, v); }
    void VisitComponentFields(FieldVisitor& visitor) override { detail::VisitErasedFields(*this, visitor); }

private:
    template <class Self, class V>
    static void VisitLayout(Self& self, V& v) {
        self.SyncFromTransform();
        v.Field("anchorMin", self.anchorMin_);
        v.Field("anchorMax", self.anchorMax_);
        v.Field("anchoredPosition", self.anchoredPosition_);
        v.Field("sizeDelta", self.sizeDelta_);
        v.Field("pivot", self.pivot_);
    }
    // Takes a Transform moved by other code as the new anchored position.
    void SyncFromTransform() const;
    void Apply();
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Rect ComputeRect() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What Apply last wrote to the Transform, and the anchor point it used; until the first
    // Apply the Transform is not read back.
    mutable Vector2 appliedLocal_;
    mutable Vector2 appliedAnchor_;
    bool applied_ = false;
    // The rect as of the last Apply, which every change of this rect or a parent's runs.
    Rect rect_;
};

} // namespace engine
