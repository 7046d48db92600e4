/*
 * Builds a Bullet dynamics world and controls which pairs it considers, which sleepers wake when
 * an object leaves, and how far a step advances. Objects enter with every group bit set, which
 * leaves the choice of pairs to PairFilter and the info bound to each object. That info must be
 * bound before the object is added, since a pair with a null info is rejected. Removal first wakes
 * nearby dynamic bodies and queues their record ids in woken_, which TakeWoken hands over and
 * empties.
 */
#include "engine/physics/PhysicsScene.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsObjectInfo.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {
namespace {

// Decides which pairs Bullet works on, from the info each object carries.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = InfoOf(proxy0);
        const auto* b = InfoOf(proxy1);
        return a != nullptr && b != nullptr && PairCanInteract(*a, *b);
    }

private:
    static const PhysicsObjectInfo* InfoOf(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != nullptr ? PhysicsTables::InfoOf(*object) : nullptr;
    }
};

// Wakes every body whose box meets the given box.
class WakeCallback final : public btBroadphaseAabbCallback {
public:
    WakeCallback(const btCollisionObject& removed, std::vector<PhysicsId>& woken) : removed_(removed), woken_(woken) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Returning true goes on to the next proxy; the object being removed must not wake itself.
        if (object == nullptr || object == &removed_) return true;
        if (btRigidBody* body = btRigidBody::upcast(object); body != nullptr && !body->isStaticOrKinematicObject()) {
            body->activate(true);
            if (const PhysicsObjectInfo* info = PhysicsTables::InfoOf(*body)) woken_.push_back(info->record);
        }
        return true;
    }

private:
    const btCollisionObject& removed_;
    std::vector<PhysicsId>& woken_;
};

constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

} // namespace

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // Bullet asks this callback in place of its own group and mask test. The world keeps raw
    // pointers to the filter and the other parts, so they are declared before it and outlive it.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bounds of static and sleeping objects are refreshed only when we move them.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
    // Every record removes its own objects first; anything left here is not ours to delete.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        // Counting down keeps i valid while each removal shortens the array.
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    }
}

void PhysicsScene::AddBody(btRigidBody& body) { world_->addRigidBody(&body, kAllGroups, kAllGroups); }

void PhysicsScene::AddObject(btCollisionObject& object) { world_->addCollisionObject(&object, kAllGroups, kAllGroups); }

void PhysicsScene::Remove(btCollisionObject& object) {
    // Must come before the removal, which clears the broadphase handle that WakeAround needs.
    WakeAround(object);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void PhysicsScene::UpdateBounds(btCollisionObject& object) {
    if (object.getBroadphaseHandle() != nullptr) world_->updateSingleAabb(&object);
}

std::vector<PhysicsId> PhysicsScene::TakeWoken() {
    std::vector<PhysicsId> woken;
    woken.swap(woken_);
    return woken;
}

void PhysicsScene::Step(float seconds) { world_->stepSimulation(seconds, 0, seconds); }

void PhysicsScene::WakeAround(const btCollisionObject& object) {
    if (object.getBroadphaseHandle() == nullptr) return;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // A resting body may leave a small gap, so the box grows on each side: bounds that end at y =
    // 1.00 are tested to 1.05 and reach a body whose bounds start at 1.03.
    const btVector3 slop(0.05f, 0.05f, 0.05f);
    WakeCallback wake(object, woken_);
    broadphase_->aabbTest(min - slop, max + slop, wake);
}

} // namespace engine::detail
