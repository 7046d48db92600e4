#include "engine/base/GuardedCall.h"
#include "engine/physics/ContactTracker.h"

#include <exception>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Bullet keeps points a little apart from touching in its manifolds; solid contacts count from
// this close, so a resting box does not flicker between stay and exit.
constexpr float kContactDistance = 0.01f;
// A trigger reports only a real overlap.
constexpr float kTriggerDistance = 0.0f;

// The Behaviours on the collider's object and on its rigidbody's object, which hear about
// the collider's contacts.
std::vector<Ref<Component>> Listeners(const Collider& collider, const Rigidbody* body) {
    std::vector<Ref<Component>> listeners;
    const GameObject* own = collider.gameObject();
    const GameObject* bodyObject = body != nullptr ? body->gameObject() : nullptr;
    for (const GameObject* object : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (object == nullptr) continue;
        for (const auto& component : object->components()) {
            if (component->IsBehaviour()) listeners.emplace_back(component.get());
        }
    }
    return listeners;
}

template <class Call>
void Notify(const std::vector<Ref<Component>>& listeners, const char* what, Call&& call) {
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        // A listener disabled or destroyed by an earlier callback of this dispatch hears nothing.
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        GuardedCall([&] { return std::string(what) + " of '" + component->name() + "'"; }, [&] { call(*component); });
    }
}

const char* NameOf(bool isTrigger, int phase) {
    static const char* const names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                            {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[isTrigger ? 1 : 0][phase];
}

} // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const PhysicsTables& tables,
                             std::uint64_t listenerVersion, std::size_t listenerCount) {
    ++step_;
    if (listenerCount == 0 && pairs_.empty()) return;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject& objectA = *manifold->getBody0();
        const btCollisionObject& objectB = *manifold->getBody1();
        const PhysicsObjectInfo* infoA = PhysicsTables::InfoOf(objectA);
        const PhysicsObjectInfo* infoB = PhysicsTables::InfoOf(objectB);
        if (infoA == nullptr || infoB == nullptr) continue;
        const bool awake = objectA.isActive() || objectB.isActive();
        // A pair that slept through the whole step is as it was; one that fell asleep in it is
        // still read once, so a touch made in its last moment is not lost.
        if (!awake && !infoA->wasActive && !infoB->wasActive) continue;
        if (!tables.Listens(*infoA, listenerVersion) && !tables.Listens(*infoB, listenerVersion)) continue;
        const bool isTrigger = infoA->isTrigger || infoB->isTrigger;
        const float limit = isTrigger ? kTriggerDistance : kContactDistance;
        // Bullet measured these points before it moved the bodies; measure again where they are
        // now, so a contact is reported in the step it happened (as the next step would anyway).
        if (awake) manifold->refreshContactPoints(objectA.getWorldTransform(), objectB.getWorldTransform());
        const int points = manifold->getNumContacts();
        const ColliderRecord* lastFirst = nullptr;
        const ColliderRecord* lastSecond = nullptr;
        Side side{nullptr, false};
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // A point the solver pushed on in this step touched, wherever it is now.
            const bool pushed = !isTrigger && point.getAppliedImpulse() > 0.0f;
            if (point.getDistance() > limit && !pushed) continue;
            const ColliderRecord* first = tables.ColliderAt(objectA, point.m_index0);
            const ColliderRecord* second = tables.ColliderAt(objectB, point.m_index1);
            if (first == nullptr || second == nullptr) continue;
            // The points of one manifold nearly always join the same pair.
            if (first != lastFirst || second != lastSecond) {
                side = PairOf(*first, *second, isTrigger, tables);
                lastFirst = first;
                lastSecond = second;
            }
            AddPoint(side, point, awake);
        }
    }
    ListEvents(tables);
}

ContactTracker::Side ContactTracker::PairOf(const ColliderRecord& first, const ColliderRecord& second, bool isTrigger,
                                            const PhysicsTables& tables) {
    const std::uint64_t firstKey = first.collider.handle().Packed();
    const std::uint64_t secondKey = second.collider.handle().Packed();
    const bool flipped = secondKey < firstKey;
    const ColliderRecord& a = flipped ? second : first;
    const ColliderRecord& b = flipped ? first : second;
    auto [found, inserted] = pairs_.try_emplace(Key{flipped ? secondKey : firstKey, flipped ? firstKey : secondKey});
    Pair& pair = found->second;
    if (inserted) {
        pair.a = a.collider;
        pair.b = b.collider;
        pair.recordA = a.info.record;
        pair.recordB = b.info.record;
    }
    if (pair.seenStep != step_) {
        const BodyRecord* bodyA = tables.bodies.Get(a.body);
        const BodyRecord* bodyB = tables.bodies.Get(b.body);
        pair.seenStep = step_;
        pair.points.clear();
        pair.impulseOnA = Vector3::zero;
        pair.bodyA = bodyA != nullptr ? bodyA->rigidbody : Ref<Rigidbody>();
        pair.bodyB = bodyB != nullptr ? bodyB->rigidbody : Ref<Rigidbody>();
        pair.velocityA = bodyA != nullptr ? bodyA->velocityBeforeStep : Vector3::zero;
        pair.velocityB = bodyB != nullptr ? bodyB->velocityBeforeStep : Vector3::zero;
        pair.isTrigger = isTrigger;
        pair.awake = false;
    }
    return {&pair, flipped};
}

void ContactTracker::AddPoint(Side side, const btManifoldPoint& point, bool awake) {
    Pair& pair = *side.pair;
    pair.awake = pair.awake || awake;
    // Bullet's normal points from its second object to its first.
    const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (side.flipped ? -1.0f : 1.0f);
    const Vector3 position = (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
    pair.points.push_back(Point{position, normal, point.getDistance()});
    pair.impulseOnA += normal * point.getAppliedImpulse();
}

bool ContactTracker::Asleep(const PhysicsTables& tables, PhysicsId collider) {
    const ColliderRecord* record = tables.colliders.Get(collider);
    if (record == nullptr) return false;
    if (record->object) return !record->object->isActive();
    const BodyRecord* body = tables.bodies.Get(record->body);
    return body != nullptr && body->inWorld && !body->body->isActive();
}

void ContactTracker::ListEvents(const PhysicsTables& tables) {
    events_.clear();
    exited_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        // Bullet keeps a sleeping pair's contact as it was; taking either side out of the world
        // wakes what lay against it, so a pair whose sides both still sleep still touches.
        if (pair.seenStep != step_ && !pair.awake && Asleep(tables, pair.recordA) && Asleep(tables, pair.recordB)) {
            ++it;
            continue;
        }
        if (pair.seenStep != step_) {
            // A pair whose collider was destroyed just ends; nobody is left to tell about it.
            if (pair.a && pair.b) {
                events_.push_back(Event{Phase::Exit, nullptr, exited_.size()});
                exited_.push_back(std::move(pair));
            }
            it = pairs_.erase(it);
            continue;
        }
        // Resting pairs whose bodies sleep send no stay messages, as nothing changes for them.
        if (pair.isNew || pair.awake) events_.push_back(Event{pair.isNew ? Phase::Enter : Phase::Stay, &pair, 0});
        pair.isNew = false;
        ++it;
    }
}

void ContactTracker::Dispatch() {
    // Callbacks cannot reach Collect, so pairs_ and exited_ hold still while we walk them.
    for (const bool triggers : {true, false}) {
        for (const Event& event : events_) {
            const Pair& pair = event.pair != nullptr ? *event.pair : exited_[event.exitedIndex];
            if (pair.isTrigger == triggers) Raise(pair, event.phase);
        }
    }
    events_.clear();
    exited_.clear();
}

void ContactTracker::Raise(const Pair& pair, Phase phase) {
    if (pair.isTrigger) {
        RaiseTrigger(pair.a, pair.bodyA, pair.b, phase);
        RaiseTrigger(pair.b, pair.bodyB, pair.a, phase);
        return;
    }
    RaiseCollision(pair, true, phase);
    RaiseCollision(pair, false, phase);
}

void ContactTracker::RaiseTrigger(const Ref<Collider>& self, const Ref<Rigidbody>& body, const Ref<Collider>& other,
                                  Phase phase) {
    const Collider* collider = self.Get();
    if (collider == nullptr || other.IsNull()) return;
    const std::vector<Ref<Component>> listeners = Listeners(*collider, body.Get());
    Notify(listeners, NameOf(true, static_cast<int>(phase)), [&other, phase](Component& c) {
        Collider* otherCollider = other.Get();
        if (otherCollider == nullptr) return;
        switch (phase) {
        case Phase::Enter: c.OnTriggerEnter(otherCollider); break;
        case Phase::Stay: c.OnTriggerStay(otherCollider); break;
        case Phase::Exit: c.OnTriggerExit(otherCollider); break;
        }
    });
}

void ContactTracker::RaiseCollision(const Pair& pair, bool forA, Phase phase) {
    const Ref<Collider>& self = forA ? pair.a : pair.b;
    const Ref<Collider>& other = forA ? pair.b : pair.a;
    const Collider* collider = self.Get();
    if (collider == nullptr || other.IsNull()) return;
    const std::vector<Ref<Component>> listeners = Listeners(*collider, (forA ? pair.bodyA : pair.bodyB).Get());
    if (listeners.empty()) return;

    const float sign = forA ? 1.0f : -1.0f;
    std::vector<ContactPoint> contacts;
    contacts.reserve(pair.points.size());
    for (const Point& p : pair.points) contacts.push_back(ContactPoint{p.position, p.normal * sign, p.separation, self, other});
    const Vector3 relative = forA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    const Collision collision(other, std::move(contacts), relative, pair.impulseOnA * sign);

    Notify(listeners, NameOf(false, static_cast<int>(phase)), [&collision, &other, phase](Component& c) {
        if (other.IsNull()) return;
        switch (phase) {
        case Phase::Enter: c.OnCollisionEnter(collision); break;
        case Phase::Stay: c.OnCollisionStay(collision); break;
        case Phase::Exit: c.OnCollisionExit(collision); break;
        }
    });
}

} // namespace engine::detail
