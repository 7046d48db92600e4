/*
 * Keeps each pending call in two structures at once: slots that Run walks in the order of adding,
 * and a linked list per behaviour, headed by its firstInvoke_, which cancelling and queries walk.
 * Free takes an entry out of both. A slot freed during Run stays in the order as null until the
 * closing Compact, so the walk's indices hold still while operations cancel calls.
 */
#include "engine/core/InvokeScheduler.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine {

using detail::InvokeEntry;

namespace {

// Whether any call in an owner's list passes `test`.
template <class Test>
bool AnyCall(const InvokeEntry* first, Test&& test) {
    for (const InvokeEntry* e = first; e != nullptr; e = e->nextOfOwner) {
        if (test(*e)) return true;
    }
    return false;
}

} // namespace

// Goes through Free so that owners which are still alive don't keep a firstInvoke_ pointing at
// destroyed entries.
InvokeScheduler::~InvokeScheduler() {
    for (std::size_t i = 0; i < entries_.orderSize(); ++i) {
        if (InvokeEntry* entry = entries_.At(i)) Free(*entry);
    }
}

void InvokeScheduler::Add(Behaviour* owner, std::string_view operation, double dueTime, float repeatRate) {
    if (owner == nullptr) return;
    if (!owner->HasOperation(operation)) {
        Debug::LogError("Behaviour: '" + owner->name() + "' has no operation named " + std::string(operation) +
                        " to invoke; register it first");
        return;
    }
    auto created = std::make_unique<InvokeEntry>(InvokeEntry{0, owner, owner->handle(), std::string(operation), dueTime, repeatRate});
    InvokeEntry& entry = *created;
    // The id exists only once the slots own the record. `entry` stays valid across the move
    // because the record itself stays put on the heap.
    entry.id = entries_.Add(std::move(created));
    entry.nextOfOwner = owner->firstInvoke_;
    if (entry.nextOfOwner != nullptr) entry.nextOfOwner->previousOfOwner = &entry;
    owner->firstInvoke_ = &entry;
}

void InvokeScheduler::Cancel(const Behaviour* owner) {
    if (owner == nullptr) return;
    for (InvokeEntry* e = owner->firstInvoke_; e != nullptr;) {
        // Read first, since Free destroys the entry that holds the link.
        InvokeEntry* const next = e->nextOfOwner;
        Free(*e);
        e = next;
    }
}

void InvokeScheduler::Cancel(const Behaviour* owner, std::string_view operation) {
    if (owner == nullptr) return;
    for (InvokeEntry* e = owner->firstInvoke_; e != nullptr;) {
        InvokeEntry* const next = e->nextOfOwner;
        if (e->operation == operation) Free(*e);
        e = next;
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner) const {
    return owner != nullptr && owner->firstInvoke_ != nullptr;
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, std::string_view operation) const {
    return owner != nullptr && AnyCall(owner->firstInvoke_, [operation](const InvokeEntry& e) { return e.operation == operation; });
}

void InvokeScheduler::Free(InvokeEntry& entry) {
    // A behaviour freed while another world is current hands us calls that are not ours.
    if (entries_.Find(entry.id) != &entry) return;
    if (entry.nextOfOwner != nullptr) entry.nextOfOwner->previousOfOwner = entry.previousOfOwner;
    // An entry with no predecessor is the head of its owner's list, so the head must move on. The
    // handle is checked before `owner` is dereferenced, as the owner may already be gone.
    if (entry.previousOfOwner != nullptr) {
        entry.previousOfOwner->nextOfOwner = entry.nextOfOwner;
    } else if (detail::ResolveHandle(entry.ownerHandle) != nullptr && entry.owner->firstInvoke_ == &entry) {
        // A freed owner has no list head left to mend.
        entry.owner->firstInvoke_ = entry.nextOfOwner;
    }
    entries_.Free(entry.id);
}

void InvokeScheduler::Run(double time, float timeScale) {
    // Calls added while running wait for the next frame. An operation may cancel any call,
    // this one too, so nothing of an entry is touched after its operation ran.
    const std::size_t count = entries_.orderSize();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry* entry = entries_.At(i);
        if (entry == nullptr) continue;
        if (detail::ResolveHandle(entry->ownerHandle) == nullptr) {
            Free(*entry);
            continue;
        }
        const bool repeating = entry->repeatRate > 0.0f;
        // Single calls are not held here: with the time scale at 0 they still run once their due
        // time is reached.
        if (repeating && timeScale <= 0.0f) continue;
        if (entry->dueTime > time) continue;
        Behaviour* owner = entry->owner;
        const GameObject* object = owner->gameObject();
        if (object == nullptr || !object->activeInHierarchy()) continue; // held while inactive
        // Copied because the entry may be destroyed before or during the call.
        const std::string operation = entry->operation;
        // The entry is settled before the operation runs. A repeating call advances by one step
        // per Run: due at 2.0 with a rate of 0.5 and run at 3.2, it is called once and becomes due
        // at 2.5, so missed calls catch up one per Run.
        if (repeating)
            entry->dueTime += entry->repeatRate;
        else
            Free(*entry);
        owner->CallOperation(operation);
    }
    entries_.Compact();
}

} // namespace engine
