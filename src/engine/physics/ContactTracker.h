#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SlotList.h"

class btCollisionDispatcher;
class btManifoldPoint;

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace engine::detail {

struct ColliderRecord;
struct PhysicsTables;

// Turns Bullet's contact manifolds after each step into enter, stay and exit messages for the
// collider pairs that touch, and raises them on the Behaviours of both sides. Messages are
// raised only after the step, from a list of their own, so callbacks may create, disable or
// destroy anything.
//
// Only pairs with a listener on a side are tracked, and only while a side is awake: a pair
// whose sides sleep keeps its state untouched until one wakes, so a level at rest costs nothing
// here.
class ContactTracker {
public:
    // Reads the touching pairs of the step that just ended. `listenerVersion` and
    // `listenerCount` are the world's (World::contactListenerVersion, contactListenerCount).
    void Collect(btCollisionDispatcher& dispatcher, const PhysicsTables& tables, std::uint64_t listenerVersion,
                 std::size_t listenerCount);
    // Raises the messages found by the last Collect: triggers first, then collisions.
    void Dispatch();
    [[nodiscard]] std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };

    struct Point {
        Vector3 position;
        Vector3 normal;   // toward side a
        float separation;
    };

    struct Pair {
        Ref<Collider> a; // the side with the lower handle
        Ref<Collider> b;
        PhysicsId recordA; // their records, to tell whether both still sleep
        PhysicsId recordB;
        Ref<Rigidbody> bodyA; // the rigidbody each collider moved with, when it has one
        Ref<Rigidbody> bodyB;
        std::vector<Point> points;
        Vector3 impulseOnA;
        Vector3 velocityA; // of a's body before the step
        Vector3 velocityB;
        std::uint64_t seenStep = 0;
        bool isTrigger = false;
        bool isNew = true;
        bool awake = false; // either side was simulated this step
    };

    struct Event {
        Phase phase;
        const Pair* pair;       // in pairs_, or null when it exited
        std::size_t exitedIndex; // in exited_
    };

    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<std::uint64_t>()(key.a * 0x9E3779B97F4A7C15ull ^ key.b); }
    };

    struct Side {
        Pair* pair;
        bool flipped; // the manifold's first object is the pair's side b
    };
    [[nodiscard]] Side PairOf(const ColliderRecord& first, const ColliderRecord& second, bool isTrigger,
                              const PhysicsTables& tables);
    static void AddPoint(Side side, const btManifoldPoint& point, bool awake);
    [[nodiscard]] static bool Asleep(const PhysicsTables& tables, PhysicsId collider);
    void ListEvents(const PhysicsTables& tables);
    void Raise(const Pair& pair, Phase phase);
    void RaiseTrigger(const Ref<Collider>& self, const Ref<Rigidbody>& body, const Ref<Collider>& other, Phase phase);
    void RaiseCollision(const Pair& pair, bool forA, Phase phase);

    // Nodes stay put while others come and go, so events can point at their pairs.
    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Pair> exited_;
    std::vector<Event> events_;
    std::uint64_t step_ = 0;
};

} // namespace engine::detail
