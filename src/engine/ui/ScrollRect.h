#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A scroll view: dragging moves `content` inside `viewport` (this object's rect when not set;
// put a Mask or RectMask2D on it to hide what lies outside). Content keeps moving after a flick
// (inertia) and springs back when pulled past its edges (elastic) or stops at them (clamped).
// Content is expected to be a direct, unrotated child of the viewport.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring takes to settle, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    Event<ScrollRect, Vector2> onValueChanged; // the normalized position after each move
    ENGINE_COMPONENT(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate)

    // Queries
    // UI units per second, in the viewport's space.
    [[nodiscard]] Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // 0 shows the content's left / bottom edge, 1 its right / top edge.
    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vector2::zero; }

    // Drag handlers
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
    };
    [[nodiscard]] RectTransform* viewRect() const;
    [[nodiscard]] Bounds2 ViewBounds() const;
    [[nodiscard]] Bounds2 ContentBounds() const;
    // How far the content must move so it covers the view again after moving by `delta`.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    [[nodiscard]] bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;
    void SetContentPosition(Vector2 position);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;      // in the viewport's space
    Vector2 contentStart_;      // content's anchored position when the drag began
    Vector2 previousPosition_;  // content's anchored position at the last LateUpdate
};

} // namespace engine
