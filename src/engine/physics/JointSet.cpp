/*
 * Keeps one record per joint and turns it into a live Bullet constraint once both ends are ready.
 * Adding a joint or changing its settings queues its record; Build drains the queue after the
 * bodies are built, and TryJoin either makes the constraint or leaves the record waiting. Unjoin
 * is the one way a constraint goes out, shared by removal, changed settings, a leaving body and
 * teardown. A joint that could not join stays off the queue until its settings change or
 * BodyJoined asks for a retry.
 */
#include "engine/physics/JointSet.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// The pose `world` (a world-space joint pose) in the frame Bullet keeps for `body`.
JointFrame InBodyFrame(const btTransform& body, const JointFrame& world) {
    // A body at (5, 0, 0) with no rotation and a joint at (7, 0, 0) give the local position (2, 0,
    // 0). An identity body pose leaves the world pose unchanged, which is what TryJoin relies on
    // for joints to the world.
    const btTransform local = body.inverse() * ToBullet(world.position, world.rotation);
    return JointFrame{FromBullet(local.getOrigin()), FromBullet(local.getRotation())};
}

} // namespace

// Unjoin reaches the Bullet world through scene_, so that world must still exist while anything
// here is joined.
JointSet::~JointSet() { RemoveAll(); }

PhysicsId JointSet::Add(Joint& joint) {
    auto record = std::make_unique<Record>();
    record->joint = Ref<Joint>(&joint);
    Record& added = *record;
    const PhysicsId id = records_.Add(std::move(record));
    added.id = id;
    Mark(id);
    return id;
}

void JointSet::Remove(PhysicsId id) {
    if (Record* record = records_.Get(id)) Unjoin(*record);
    records_.Remove(id);
}

void JointSet::Changed(PhysicsId id) {
    if (Record* record = records_.Get(id)) {
        Unjoin(*record);
        Mark(id);
    }
}

void JointSet::BodyLeaving(PhysicsId body) {
    for (int i = 0; i < records_.capacity(); ++i) {
        Record* record = records_.At(i);
        // Nothing is queued here: the joint is tried again once BodyJoined has set the retry flag.
        if (record != nullptr && record->constraint && (record->body == body || record->connected == body)) Unjoin(*record);
    }
}

void JointSet::Build() {
    if (retryWaiting_) {
        retryWaiting_ = false;
        for (int i = 0; i < records_.capacity(); ++i) {
            const Record* record = records_.At(i);
            if (record != nullptr && !record->constraint) Mark(record->id);
        }
    }
    std::vector<PhysicsId> due;
    // The queue is emptied before joining, so an id marked while the loop runs waits for the next
    // build instead of growing the list being walked.
    due.swap(dirty_);
    for (const PhysicsId id : due) {
        if (Record* record = records_.Get(id)) TryJoin(*record);
    }
}

void JointSet::RemoveAll() {
    for (int i = 0; i < records_.capacity(); ++i) {
        if (Record* record = records_.At(i)) Unjoin(*record);
    }
}

bool JointSet::IsJoined(PhysicsId id) const { return ConstraintOf(id) != nullptr; }

btTypedConstraint* JointSet::ConstraintOf(PhysicsId id) const {
    const Record* record = records_.Get(id);
    return record != nullptr ? record->constraint.get() : nullptr;
}

std::size_t JointSet::joinedCount() const {
    std::size_t count = 0;
    for (int i = 0; i < records_.capacity(); ++i) {
        const Record* record = records_.At(i);
        count += record != nullptr && record->constraint ? 1 : 0;
    }
    return count;
}

void JointSet::Mark(PhysicsId id) {
    Record* record = records_.Get(id);
    if (record == nullptr || record->dirty) return;
    // Keeps an id in the queue once, however often its settings change before the next build;
    // TryJoin clears it.
    record->dirty = true;
    dirty_.push_back(id);
}

void JointSet::Unjoin(Record& record) {
    if (!record.constraint) return;
    btTypedConstraint& constraint = *record.constraint;
    scene_.world().removeConstraint(&constraint);
    // What hung on the joint falls now rather than at the next touch.
    constraint.getRigidBodyA().activate(true);
    constraint.getRigidBodyB().activate(true);
    // Freed last: Bullet must have let go of it first, and the two activate calls reach the bodies
    // through it.
    record.constraint.reset();
    record.body = {};
    record.connected = {};
}

void JointSet::TryJoin(Record& record) {
    // Cleared before the early returns, so a joint that has to wait can be queued again later.
    record.dirty = false;
    Joint* joint = record.joint.Get();
    if (joint == nullptr || !joint->isActiveAndEnabled() || record.constraint) return;
    const Rigidbody* ownBody = joint->GetComponent<Rigidbody>();
    BodyRecord* own = ownBody != nullptr ? tables_.bodies.Get(ownBody->physicsId()) : nullptr;
    // Waits for its own body; a connected body that was destroyed leaves it broken.
    if (own == nullptr || !own->inWorld || joint->lostConnectedBody()) return;
    const Rigidbody* otherBody = joint->connectedBody();
    BodyRecord* other = otherBody != nullptr ? tables_.bodies.Get(otherBody->physicsId()) : nullptr;
    if (otherBody != nullptr && (other == nullptr || !other->inWorld)) return;
    if (other == own) {
        Debug::LogError("Joint: '" + joint->name() + "' is connected to its own body; it does nothing");
        return;
    }
    const Joint::WorldPoses poses = joint->CurrentPoses(otherBody);
    // Without a connected body the joint hangs on the world: Bullet's shared fixed body takes that
    // place, at the identity pose.
    btRigidBody& connected = other != nullptr ? *other->body : btTypedConstraint::getFixedBody();
    const btTransform connectedPose = other != nullptr ? other->body->getWorldTransform() : btTransform::getIdentity();
    record.constraint = joint->MakeConstraint(connected, *own->body, InBodyFrame(connectedPose, poses.connected),
                                              InBodyFrame(own->body->getWorldTransform(), poses.own));
    if (!record.constraint) return;
    // Bullet's second argument switches collisions between the linked bodies off, hence the
    // negation.
    scene_.world().addConstraint(record.constraint.get(), !joint->enableCollision());
    record.body = ownBody->physicsId();
    record.connected = otherBody != nullptr ? otherBody->physicsId() : PhysicsId{};
    own->body->activate(true);
    if (other != nullptr) other->body->activate(true);
}

} // namespace engine::detail
