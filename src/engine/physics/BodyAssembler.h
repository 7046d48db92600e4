#pragma once
#include <vector>

#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;
class btRigidBody;

namespace engine {
class Rigidbody;
}

namespace engine::detail {

struct BodyRecord;
struct PhysicsTables;

// Mass properties of a body made of several colliders, and the Rigidbody settings turned into
// Bullet's terms.
class BodyAssembler {
public:
    // One solid collider of a body, posed in the body's frame (the Rigidbody's transform).
    struct Part {
        btCollisionShape* shape;
        Vector3 position;
        Quaternion rotation;
        float volume; // m³
    };

    // Rebuilds the compound shape of `record` from its solid colliders (posed as their transforms
    // are now), its centre of mass, mass, inertia and kinematic flag, and what its info says.
    // The body must be out of the Bullet world. A body without solid colliders gets `placeholder`.
    static void Assemble(BodyRecord& record, const Rigidbody& rigidbody, const PhysicsTables& tables,
                         btCollisionShape& placeholder);

    // The volume-weighted centre of the parts; the frame's origin when there are none.
    [[nodiscard]] static Vector3 CenterOfVolume(const std::vector<Part>& parts);
    // Principal moments about `centerOfMass`, sharing `mass` out by volume. Products of inertia
    // are dropped, which is exact for parts that sit symmetrically about the centre.
    [[nodiscard]] static btVector3 Inertia(const std::vector<Part>& parts, Vector3 centerOfMass, float mass);
    // Bullet damps by (1 - d)^dt per step while drag slows by 1 / (1 + drag·dt); this is the d
    // that matches for one step of `stepSeconds`.
    [[nodiscard]] static float DragToDamping(float drag, float stepSeconds);
    // Damping, frozen axes, gravity and sleep thresholds.
    static void ApplySettings(btRigidBody& body, const Rigidbody& rigidbody, Vector3 gravity, float stepSeconds);
    static void ApplyGravity(btRigidBody& body, const Rigidbody& rigidbody, Vector3 gravity);
};

} // namespace engine::detail
