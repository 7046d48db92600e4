#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <LinearMath/btMotionState.h>

#include "engine/physics/SlotList.h"

class btRigidBody;

namespace engine::detail {

struct PhysicsTables;

// Which bodies can move in a step, so that a step does nothing for the bodies that sleep. Bullet
// tells each dynamic body's motion state when the body is still awake after a step; the game and
// the engine tell it (Touch) of every body they may have woken in between.
class AwakeBodies {
public:
    // Given to each dynamic body: Bullet calls it after every step the body is awake in.
    class MotionState final : public btMotionState {
    public:
        MotionState(AwakeBodies& bodies, PhysicsId id) : bodies_(bodies), id_(id) {}
        void Attach(const btRigidBody* body) { body_ = body; }
        void getWorldTransform(btTransform& pose) const override;
        void setWorldTransform(const btTransform& /*pose*/) override { bodies_.reported_.push_back(id_); }

    private:
        AwakeBodies& bodies_;
        PhysicsId id_;
        const btRigidBody* body_ = nullptr;
    };

    explicit AwakeBodies(PhysicsTables& tables) : tables_(tables) {}

    [[nodiscard]] std::unique_ptr<MotionState> MakeMotionState(PhysicsId id) {
        return std::make_unique<MotionState>(*this, id);
    }
    // The body may have been woken, moved or changed since the last step.
    void Touch(PhysicsId id) { touched_.push_back(id); }
    void TouchAll();

    // Before a step: the velocity and activity of each body that may move in it, and sleeping
    // ones that slept through the last step reset to rest.
    void BeforeStep();
    // After a step: the bodies that moved in it or were placed by a move, parents first.
    [[nodiscard]] const std::vector<PhysicsId>& Moved();

private:
    template <class Visit> void ForEachOnce(const std::vector<PhysicsId>& ids, Visit&& visit);

    PhysicsTables& tables_;
    std::vector<PhysicsId> touched_;     // since the last step
    std::vector<PhysicsId> reported_;    // by Bullet, in the step that runs now
    std::vector<PhysicsId> awake_;       // reported in the last step
    std::vector<PhysicsId> beforeStep_;  // looked at before the step that runs now
    std::vector<PhysicsId> moved_;
    std::uint64_t mark_ = 0;             // tells lists apart for the records' visit marks
};

} // namespace engine::detail
