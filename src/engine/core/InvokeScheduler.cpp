#include "engine/core/InvokeScheduler.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* owner, std::string_view operation, double dueTime, float repeatRate) {
    if (owner == nullptr) return;
    if (!owner->HasOperation(operation)) {
        Debug::LogError("Behaviour: '" + owner->name() + "' has no operation named " + std::string(operation) +
                        " to invoke; register it first");
        return;
    }
    entries_.push_back(Entry{owner, owner->handle(), std::string(operation), dueTime, repeatRate, false});
}

void InvokeScheduler::Cancel(const Behaviour* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.cancelled = true;
    }
}

void InvokeScheduler::Cancel(const Behaviour* owner, std::string_view operation) {
    for (Entry& e : entries_) {
        if (e.owner == owner && e.operation == operation) e.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [owner](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.operation == operation; });
}

void InvokeScheduler::Run(double time, float timeScale) {
    // Calls added while running wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled) continue;
        if (detail::ResolveHandle(entries_[i].ownerHandle) == nullptr) {
            entries_[i].cancelled = true;
            continue;
        }
        const bool repeating = entries_[i].repeatRate > 0.0f;
        if (repeating && timeScale <= 0.0f) continue;
        if (entries_[i].dueTime > time) continue;
        Behaviour* owner = entries_[i].owner;
        const GameObject* object = owner->gameObject();
        if (object == nullptr || !object->activeInHierarchy()) continue; // held while inactive
        const std::string operation = entries_[i].operation;
        if (repeating)
            entries_[i].dueTime += entries_[i].repeatRate;
        else
            entries_[i].cancelled = true;
        owner->CallOperation(operation);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

} // namespace engine
