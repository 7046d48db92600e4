#include "engine/core/UpdateLists.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine::detail {
namespace {

// A pass over thousands of behaviours waits on memory, not on work: each lives wherever its
// object was made. A behaviour's own fields start where the engine's part of it ends, and an
// update reads them first, so that is asked for a few behaviours ahead.
constexpr std::size_t kLookAhead = 16;

void Prefetch(const Component* component) {
    if (component == nullptr) return;
    const char* own = reinterpret_cast<const char*>(component) + sizeof(Behaviour);
    __builtin_prefetch(own);
}

} // namespace

void UpdateLists::Register(Behaviour& behaviour) {
    behaviour.updateLists_ = this;
    ++registered_;
    const UpdateCalls resolved = ResolveUpdateCalls(behaviour);
    const std::array<UpdateCall, kUpdatePhaseCount> calls = {resolved.fixedUpdate, resolved.update, resolved.lateUpdate};
    for (std::size_t p = 0; p < kUpdatePhaseCount; ++p) {
        if (calls[p] == nullptr) continue;
        Phase& phase = phases_[p];
        behaviour.updateSlots_[p] = static_cast<std::uint32_t>(phase.entries.size());
        phase.entries.push_back(Entry{&behaviour, nullptr});
        phase.calls.push_back(calls[p]);
    }
}

bool UpdateLists::Forget(Behaviour& behaviour) {
    // A behaviour of another world (freed while this one is current) is not ours to touch.
    if (behaviour.updateLists_ != this) return false;
    behaviour.updateLists_ = nullptr;
    --registered_;
    for (std::size_t p = 0; p < kUpdatePhaseCount; ++p) {
        const std::uint32_t slot = std::exchange(behaviour.updateSlots_[p], kNoSlot);
        if (slot == kNoSlot) continue;
        phases_[p].entries[slot] = Entry{nullptr, nullptr};
        ++phases_[p].holes;
    }
    return true;
}

void UpdateLists::SetReady(Behaviour& behaviour, bool ready) {
    if (behaviour.updateLists_ != this) return;
    for (std::size_t p = 0; p < kUpdatePhaseCount; ++p) {
        const std::uint32_t slot = behaviour.updateSlots_[p];
        if (slot == kNoSlot) continue;
        phases_[p].entries[slot].call = ready ? phases_[p].calls[slot] : nullptr;
    }
}

void UpdateLists::Compact() {
    for (std::size_t p = 0; p < kUpdatePhaseCount; ++p) {
        Phase& phase = phases_[p];
        if (phase.holes == 0) continue;
        std::size_t out = 0;
        for (std::size_t i = 0; i < phase.entries.size(); ++i) {
            if (phase.entries[i].component == nullptr) continue;
            static_cast<Behaviour*>(phase.entries[i].component)->updateSlots_[p] = static_cast<std::uint32_t>(out);
            phase.entries[out] = phase.entries[i];
            phase.calls[out] = phase.calls[i];
            ++out;
        }
        phase.entries.resize(out);
        phase.calls.resize(out);
        phase.holes = 0;
    }
}

void UpdateLists::Run(UpdatePhase which, const char* what) {
    const Phase& phase = phases_[static_cast<std::size_t>(which)];
    const std::size_t count = phase.entries.size();
    // One guard around the whole pass keeps the loop tight; after a throw it goes on with the
    // next behaviour.
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (i + kLookAhead < count) Prefetch(phase.entries[i + kLookAhead].component);
                const Entry entry = phase.entries[i];
                if (entry.call != nullptr) entry.call(entry.component);
            }
        } catch (const std::exception& e) {
            LogThrow(phase, i++, what, e.what());
        } catch (...) {
            LogThrow(phase, i++, what, nullptr);
        }
    }
}

void UpdateLists::LogThrow(const Phase& phase, std::size_t index, const char* what, const char* message) const {
    // The callback may have destroyed its own behaviour at once.
    const Component* component = phase.entries[index].component;
    const std::string name = component != nullptr ? component->name() : std::string("a destroyed behaviour");
    const std::string line = std::string(what) + " of '" + name + "' threw";
    Debug::LogException(message != nullptr ? line + ": " + message : line);
}

} // namespace engine::detail
