#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/OverriddenCallbacks.h"

namespace engine {

class Behaviour;
class Component;

namespace detail {

// The per-frame phases that visit behaviours one by one.
enum class UpdatePhase { Fixed, Update, Late };
inline constexpr std::size_t kUpdatePhaseCount = 3;

// One dense list per update phase, holding only the behaviours whose class overrides that
// phase's callback, in the order they woke. A behaviour keeps its place while it is disabled
// (marked not ready) so that enabling it again restores its turn; a forgotten one leaves a hole
// that Compact closes at the end of the frame.
class UpdateLists {
public:
    // A behaviour's place in each list, kept by the behaviour.
    using Slots = std::array<std::uint32_t, kUpdatePhaseCount>;
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    // Adds a behaviour that just woke to the lists of the phases it overrides.
    void Register(Behaviour& behaviour);
    // False when the behaviour was not in these lists (it woke in another world).
    bool Forget(Behaviour& behaviour);
    // Ready: started and enabled, so the phases call it.
    void SetReady(Behaviour& behaviour, bool ready);
    // Closes the holes left by forgotten behaviours.
    void Compact();
    [[nodiscard]] std::size_t count() const { return registered_; }

    // Calls the phase's callback of each ready behaviour. A throw is logged as "<what> of
    // '<name>' threw: ..." and the pass goes on. Behaviours added during the pass wait for the
    // next one; the list is read afresh at every step, as callbacks may add to it.
    void Run(UpdatePhase phase, const char* what);

private:
    // What a pass reads of each behaviour, packed so a pass over thousands stays in the cache.
    struct Entry {
        Component* component; // the behaviour; null for a hole
        UpdateCall call;      // its class's own callback, null while it is not ready
    };
    struct Phase {
        std::vector<Entry> entries;
        std::vector<UpdateCall> calls; // the callback of each entry, ready or not
        std::size_t holes = 0;
    };

    void LogThrow(const Phase& phase, std::size_t index, const char* what, const char* message) const;

    std::array<Phase, kUpdatePhaseCount> phases_;
    std::size_t registered_ = 0;
};

} // namespace detail
} // namespace engine
