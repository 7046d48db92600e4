#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the collider that receives the message.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // unit, from the other collider toward this one
    float separation = 0.0f; // metres; negative while the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision message tells one side about the other. Safe to keep: the colliders are
// held by handle and read as null once destroyed.
class Collision {
public:
    Collision() = default;
    Collision(Ref<Collider> other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity, Vector3 impulse)
        : other_(other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity), impulse_(impulse) {}

    // The other side
    [[nodiscard]] Collider* collider() const { return other_.Get(); }
    // Null when the other collider is static.
    [[nodiscard]] Rigidbody* rigidbody() const;
    // The other rigidbody's transform, else the other collider's.
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] GameObject* gameObject() const;

    // The contact
    [[nodiscard]] const std::vector<ContactPoint>& contacts() const { return contacts_; }
    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts_.size()); }
    // A default point (and an error logged) when out of range.
    [[nodiscard]] ContactPoint GetContact(int index) const;
    // The other body's velocity minus this one's, as they were when the step began (m/s).
    [[nodiscard]] Vector3 relativeVelocity() const { return relativeVelocity_; }
    // The impulse the solver gave this side in the step (N·s); zero for a sensor-like touch.
    [[nodiscard]] Vector3 impulse() const { return impulse_; }

private:
    Ref<Collider> other_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

} // namespace engine
