#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/hero/contracts/IIdleSoldier.h"

// A standing soldier figure without behaviour, such as the door gunner of the hero helicopter's
// crash model. Its limbs are rigid bodies held still (kinematic); killed, it becomes a ragdoll
// thrown forward and joins the level's debris.
class IdleSoldier : public engine::Behaviour, public IIdleSoldier {
public:
    static constexpr float throwImpulse = 30.0f; // along the figure's forward axis, per limb

    ENGINE_COMPONENT(IdleSoldier)

    // The figure falls: its animator stops, it moves under the level container and its limbs
    // come loose.
    void KillSoldier() override;
    // Steps the figure 1 unit forward; every limb's body is held (true) or let go (false) with a
    // push forward; with true the box and sphere colliders rest, with false every collider acts.
    void SetKinematic(bool newValue);
    // The figure's root bone (child 0 of child 0) joins the level's debris.
    void AddToBrokenParts();
};
