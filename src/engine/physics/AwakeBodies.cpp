#include "engine/physics/AwakeBodies.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

void AwakeBodies::MotionState::getWorldTransform(btTransform& pose) const {
    // Bullet asks when the state is handed over; the body's own pose is the one to keep.
    pose = body_ != nullptr ? body_->getWorldTransform() : btTransform::getIdentity();
}

void AwakeBodies::TouchAll() {
    for (int i = 0; i < tables_.bodies.capacity(); ++i) {
        if (const BodyRecord* record = tables_.bodies.At(i)) touched_.push_back(record->info.record);
    }
}

// Visits each live body of `ids` once.
template <class Visit>
void AwakeBodies::ForEachOnce(const std::vector<PhysicsId>& ids, Visit&& visit) {
    for (const PhysicsId id : ids) {
        BodyRecord* record = tables_.bodies.Get(id);
        if (record == nullptr || record->visitMark == mark_) continue;
        record->visitMark = mark_;
        visit(*record);
    }
}

void AwakeBodies::BeforeStep() {
    // What was looked at last time is at rest unless it is looked at again now.
    ++mark_;
    ForEachOnce(beforeStep_, [](BodyRecord& record) {
        record.awakeBeforeStep = false;
        record.info.wasActive = false;
        record.velocityBeforeStep = Vector3::zero;
    });
    beforeStep_.clear();
    ++mark_;
    const auto look = [this](BodyRecord& record) {
        record.awakeBeforeStep = record.body->isActive();
        record.info.wasActive = record.awakeBeforeStep;
        record.velocityBeforeStep = FromBullet(record.body->getLinearVelocity());
        beforeStep_.push_back(record.info.record);
    };
    ForEachOnce(awake_, look);
    ForEachOnce(touched_, look);
    touched_.clear();
    reported_.clear();
}

const std::vector<PhysicsId>& AwakeBodies::Moved() {
    ++mark_;
    moved_.clear();
    int deepest = 0;
    const auto take = [this, &deepest](BodyRecord& record) {
        moved_.push_back(record.info.record);
        deepest = std::max(deepest, record.depth);
    };
    // A body that fell asleep in this step still moved in it.
    ForEachOnce(beforeStep_, [&take](BodyRecord& record) {
        if (record.awakeBeforeStep || record.moved) take(record);
    });
    ForEachOnce(reported_, take);
    awake_.swap(reported_);
    reported_.clear();
    if (deepest > 0) {
        std::stable_sort(moved_.begin(), moved_.end(), [this](PhysicsId a, PhysicsId b) {
            return tables_.bodies.Get(a)->depth < tables_.bodies.Get(b)->depth;
        });
    }
    return moved_;
}

} // namespace engine::detail
