#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes. `height` is the full length, caps included; a
// height below twice the radius gives a ball.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] const char* TypeName() const override { return "CapsuleCollider"; }
    // Data fields: isTrigger, center, radius, height, direction.
    void VisitComponentFields(FieldVisitor& visitor) override;

    [[nodiscard]] Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);
    // The capsule's axis: 0 = x, 1 = y, 2 = z. Other values are refused (and logged).
    [[nodiscard]] int direction() const { return direction_; }
    void SetDirection(int direction);

    [[nodiscard]] detail::ColliderShape BuildShape(Vector3 scale) const override;
    [[nodiscard]] Vector3 ShapeOffset() const override { return center_; }

protected:
    [[nodiscard]] Vector3 ClosestPointInShape(Vector3 point, Vector3 scale) const override;
    void CheckSettings() override;

private:
    struct Size {
        float radius;     // metres, world scale
        float halfLength; // metres from the centre to each cap's centre
    };
    [[nodiscard]] Size WorldSize(Vector3 scale) const;
    // `direction_`, or y while data has left it out of range.
    [[nodiscard]] int Axis() const;

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
