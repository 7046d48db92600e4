#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball; a non-uniform scale makes it as large as the largest scale axis.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] const char* TypeName() const override { return "SphereCollider"; }
    // Data fields: isTrigger, center, radius.
    void VisitComponentFields(FieldVisitor& visitor) override;

    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    // Metres in the object's own frame; negative counts as its magnitude.
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

    [[nodiscard]] detail::ColliderShape BuildShape(Vector3 scale) const override;
    [[nodiscard]] Vector3 ShapeOffset() const override { return center_; }

protected:
    [[nodiscard]] Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;
    void CheckSettings() override;

private:
    [[nodiscard]] float WorldRadius(Vector3 scale) const;

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
};

} // namespace engine
