/*
 * Gives each object a slot in a process-wide table and a handle of slot index and generation,
 * which ResolveHandle checks against the table. Construction fills a slot and destruction empties
 * it for reuse. Destroy only queues the object with the current world.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used so that the all-zero handle stays null.
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t nextInstanceId = 1;
    std::size_t live = 0;
};

// Built on first use, so objects created during static initialisation find it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

Object::Object() {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    Slot& slot = r.slots[index];
    slot.object = this;
    handle_ = ObjectHandle{index, slot.generation};
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

// Runs after the derived destructors, so the handle still resolves while they execute.
Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[handle_.index];
    slot.object = nullptr;
    // The generation moves on when the slot is freed, so old handles never match a new object.
    ++slot.generation;
    r.freeSlots.push_back(handle_.index);
    --r.live;
}

// Without a current world the request is dropped and the object lives on.
void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    World* world = World::Current();
    if (world == nullptr) return;
    world->QueueDestroy(object, delaySeconds);
}

namespace detail {

Object* ResolveHandle(ObjectHandle handle) {
    if (handle.index == 0) return nullptr;
    const Registry& r = TheRegistry();
    if (handle.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[handle.index];
    // For example, an object in slot 5 has handle {5, 1}; after it is freed the slot is at
    // generation 2, so {5, 1} gives null even when slot 5 is taken again.
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t LiveObjectCount() { return TheRegistry().live; }

} // namespace detail
} // namespace engine
