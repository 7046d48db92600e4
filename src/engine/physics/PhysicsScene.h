#pragma once
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletPool.h"
#include "engine/physics/SlotList.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace engine::detail {

// The Bullet world and the parts it is made of, with our pair filter installed.
class PhysicsScene {
public:
    PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;
    ~PhysicsScene();

    [[nodiscard]] btDiscreteDynamicsWorld& world() { return *world_; }
    [[nodiscard]] const btDiscreteDynamicsWorld& world() const { return *world_; }
    [[nodiscard]] btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // Bullet objects for the world's records; each must be out of the world before it is freed.
    [[nodiscard]] BulletPool<btRigidBody>::Ptr MakeBody(const btRigidBody::btRigidBodyConstructionInfo& info) {
        return bodies_.Make(info);
    }
    [[nodiscard]] BulletPool<btCollisionObject>::Ptr MakeObject() { return objects_.Make(); }

    void AddBody(btRigidBody& body);
    void AddObject(btCollisionObject& object);
    // Takes the object out and wakes the sleeping bodies that may have rested on it.
    void Remove(btCollisionObject& object);
    void UpdateBounds(btCollisionObject& object);
    // Wakes the sleeping bodies whose bounds meet the object's, as it stands now.
    void WakeAround(const btCollisionObject& object);
    // The records of the bodies WakeAround woke since the last call.
    [[nodiscard]] std::vector<PhysicsId> TakeWoken();
    // Exactly one Bullet step of `seconds`, without substeps or interpolation.
    void Step(float seconds);

private:
    BulletPool<btRigidBody> bodies_;
    BulletPool<btCollisionObject> objects_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<PhysicsId> woken_;
};

} // namespace engine::detail
