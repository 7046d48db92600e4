#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedSlots.h"

namespace engine {

class Behaviour;

namespace detail {

// One delayed or repeating call.
struct InvokeEntry {
    std::uint64_t id = 0;      // in the scheduler's slots
    Behaviour* owner;          // checked against ownerHandle before every call
    ObjectHandle ownerHandle;
    std::string operation;
    double dueTime;
    float repeatRate;          // seconds; < 0 for a single call
    // The owner's other calls, newest first from Behaviour::firstInvoke_.
    InvokeEntry* previousOfOwner = nullptr;
    InvokeEntry* nextOfOwner = nullptr;
};

} // namespace detail

// Delayed and repeating calls of named operations on behaviours. Each frame it looks at every
// pending call once; cancelling or asking about one behaviour's calls looks at those calls only,
// and a cancelled or finished call is freed at once.
class InvokeScheduler {
public:
    InvokeScheduler() = default;
    InvokeScheduler(const InvokeScheduler&) = delete;
    InvokeScheduler& operator=(const InvokeScheduler&) = delete;
    ~InvokeScheduler();

    void Add(Behaviour* owner, std::string_view operation, double dueTime, float repeatRate);
    void Cancel(const Behaviour* owner);
    void Cancel(const Behaviour* owner, std::string_view operation);
    [[nodiscard]] bool IsInvoking(const Behaviour* owner) const;
    [[nodiscard]] bool IsInvoking(const Behaviour* owner, std::string_view operation) const;
    // Calls what is due at `time`. Repeating calls are held while `timeScale` is 0.
    void Run(double time, float timeScale);
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }

private:
    void Free(detail::InvokeEntry& entry);

    detail::OrderedSlots<detail::InvokeEntry> entries_; // in the order they were added
};

} // namespace engine
