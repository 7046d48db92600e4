#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box along the object's axes: `size` is the full size in the object's own (scaled) frame.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] const char* TypeName() const override { return "BoxCollider"; }
    // Data fields: isTrigger, center, size.
    void VisitComponentFields(FieldVisitor& visitor) override;

    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    [[nodiscard]] Vector3 size() const { return size_; }
    // Negative sizes count as their magnitude.
    void SetSize(Vector3 size);

    [[nodiscard]] detail::ColliderShape BuildShape(Vector3 scale) const override;
    [[nodiscard]] Vector3 ShapeOffset() const override { return center_; }

protected:
    [[nodiscard]] Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;
    void CheckSettings() override;

private:
    [[nodiscard]] Vector3 HalfExtents(Vector3 scale) const;

    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
};

} // namespace engine
