#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

// Delayed and repeating calls of named operations on behaviours.
class InvokeScheduler {
public:
    void Add(Behaviour* owner, std::string_view operation, double dueTime, float repeatRate);
    void Cancel(const Behaviour* owner);
    void Cancel(const Behaviour* owner, std::string_view operation);
    [[nodiscard]] bool IsInvoking(const Behaviour* owner) const;
    [[nodiscard]] bool IsInvoking(const Behaviour* owner, std::string_view operation) const;
    // Calls what is due at `time`. Repeating calls are held while `timeScale` is 0.
    void Run(double time, float timeScale);
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;          // checked against ownerHandle before every call
        ObjectHandle ownerHandle;
        std::string operation;
        double dueTime;
        float repeatRate;          // seconds; < 0 for a single call
        bool cancelled;
    };
    std::vector<Entry> entries_;
    int running_ = 0;
};

} // namespace engine
