#pragma once
#include <vector>

#include "engine/physics/SlotList.h"

namespace engine::detail {

class PhysicsScene;
struct BodyRecord;
struct PhysicsTables;

// Keeps Bullet's poses and the transforms in step: before a step it takes up what the game
// moved (transforms, MovePosition, colliders moving inside a body), after it writes the
// bodies' poses back. Changes it cannot apply in place (a new layer or scale) come back as
// colliders to place again.
class PoseSync {
public:
    PoseSync(PhysicsScene& scene, PhysicsTables& tables) : scene_(scene), tables_(tables) {}

    // Bodies in `order` (parents first). Returns the colliders that must be placed again.
    [[nodiscard]] std::vector<PhysicsId> ReadBodies(const std::vector<PhysicsId>& order, float stepSeconds);
    // Colliders that stand alone. With `followersOnly`, just those moving with a body, after its
    // pose was written. Returns the colliders that must be placed again.
    [[nodiscard]] std::vector<PhysicsId> ReadColliders(bool followersOnly);
    // Writes the pose of every body that moved in the step to its transform.
    void WriteBodies(const std::vector<PhysicsId>& order);

private:
    void ReadChildren(BodyRecord& record, std::vector<PhysicsId>& changed);

    PhysicsScene& scene_;
    PhysicsTables& tables_;
};

} // namespace engine::detail
