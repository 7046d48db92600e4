#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SlotList.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderShape;
}

// The base of every collider. A collider belongs to the nearest Rigidbody on its own object or
// a parent and then moves with it as part of that body's shape; without one it is static, and
// moving its transform moves it (taken up at the next physics step or SyncTransforms). The
// collider takes its layer from its object.
class Collider : public Component {
public:
    ~Collider() override;

    // Data fields: isTrigger, then each collider's own.
    void VisitComponentFields(FieldVisitor& visitor) override;

    // Settings
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    // A trigger reports overlaps (OnTrigger*) and pushes nothing.
    void SetIsTrigger(bool isTrigger);

    // Queries
    // Null when the collider is static.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider; empty, at the object's position, while the
    // collider is not in the physics world (disabled or inactive).
    [[nodiscard]] Bounds bounds() const;
    // The point of the collider nearest to `position`: `position` itself when it is inside.
    [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const;

    // Lifecycle: the collider is in the physics world while it is enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

    // Engine internals used by the physics world.
    // The shape for the collider's frame at the given world scale.
    [[nodiscard]] virtual detail::ColliderShape BuildShape(Vector3 scale) const = 0;
    // Where the shape sits in the collider's own (scaled) frame.
    [[nodiscard]] virtual Vector3 ShapeOffset() const { return Vector3::zero; }
    [[nodiscard]] detail::PhysicsId physicsId() const { return id_; }

protected:
    // Nearest point of the shape to `point`, both in the shape's frame: centred on the shape,
    // along the object's rotated axes, unscaled metres. `scale` is the object's world scale.
    [[nodiscard]] virtual Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const = 0;
    // Subclasses call this when a setting that shapes the collider changed.
    void ShapeChanged();
    // Just before the collider enters the physics world: settings that data or a clone wrote
    // went past the setters' checks, so subclasses check and take them up here.
    virtual void CheckSettings() {}

private:
    void Unregister();
    // Marks the collider for rebuilding when it is in the physics world.
    void TellWorld(bool shapeChanged);

    detail::PhysicsId id_;
    bool isTrigger_ = false;
};

} // namespace engine
