#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/SlotList.h"

class btTypedConstraint;

namespace engine {
class Joint;
}

namespace engine::detail {

class PhysicsScene;
struct PhysicsTables;

// The physics world's side of the joints: one Bullet constraint per joint whose two bodies are
// both in the Bullet world. A constraint is taken out before either of its bodies leaves Bullet
// (disabled, destroyed or rebuilt), so Bullet never holds one to a body it no longer steps; the
// joint joins again once the bodies are back.
class JointSet {
public:
    JointSet(PhysicsScene& scene, PhysicsTables& tables) : scene_(scene), tables_(tables) {}
    JointSet(const JointSet&) = delete;
    JointSet& operator=(const JointSet&) = delete;
    ~JointSet();

    [[nodiscard]] PhysicsId Add(Joint& joint);
    void Remove(PhysicsId id);
    // Settings changed: joined again at the next build.
    void Changed(PhysicsId id);
    // Before `body` leaves Bullet: its constraints go first.
    void BodyLeaving(PhysicsId body);
    // A body entered Bullet: joints that wait for one may join at the next build.
    void BodyJoined() { retryWaiting_ = true; }
    // Joins whatever is due. Call after the bodies are built.
    void Build();
    // Takes every constraint out of Bullet (the world is going).
    void RemoveAll();

    [[nodiscard]] bool IsJoined(PhysicsId id) const;
    // Null while the joint is not joined.
    [[nodiscard]] btTypedConstraint* ConstraintOf(PhysicsId id) const;
    [[nodiscard]] std::size_t joinedCount() const;

private:
    struct Record {
        PhysicsId id;        // its own slot
        Ref<Joint> joint;
        PhysicsId body;      // the own body's record when joined
        PhysicsId connected; // the connected body's record when joined; null for the world
        std::unique_ptr<btTypedConstraint> constraint; // in the Bullet world while set
        bool dirty = false;
    };

    void Mark(PhysicsId id);
    void Unjoin(Record& record);
    void TryJoin(Record& record);

    PhysicsScene& scene_;
    PhysicsTables& tables_;
    SlotList<Record> records_;
    std::vector<PhysicsId> dirty_;
    bool retryWaiting_ = false;
};

} // namespace engine::detail
