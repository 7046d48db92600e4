#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What a burst of the kit asks of the tank that fires it (the base assault's units and hero,
// the gate guns, the arena's tanks, the range's turntable); implemented by a component, which
// starts the burst on itself so the burst ends with it. Pointers are for this call only.
class ITopViewShooter {
public:
    virtual ~ITopViewShooter() = default;

    // Fire point `id`; −1 takes the next one (advancing the current point, wrapping at the count),
    // and an id of 0 or more becomes the current point when `set`. Null when there is none.
    virtual engine::Transform* GetFirePoint(int id, bool set) = 0;
    // The shooter's own object: every bullet takes its rotation, not the turret's.
    [[nodiscard]] virtual engine::Transform* ShooterBody() const = 0;
    // The object shot sounds are attached to (the shooter's camera object); null plays none.
    [[nodiscard]] virtual engine::GameObject* SoundParent() const = 0;
    // Called for every bullet placed, so the reload counts from the last bullet of a burst.
    virtual void BulletPlaced() = 0;
};
