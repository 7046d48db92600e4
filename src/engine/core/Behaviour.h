#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/UpdateLists.h"

namespace engine {

class InvokeScheduler;
class RoutineScheduler;
namespace detail {
struct InvokeEntry;
struct RoutineState;
} // namespace detail

// A scripted component: it gets the per-frame calls, runs routines, and offers named
// operations that delayed calls, animation events and SendMessage reach by name.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    [[nodiscard]] bool IsBehaviour() const final { return true; }

    // Routines: started at once and run until their first wait. They stop when this behaviour
    // is destroyed or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Named operations
    void RegisterOperation(std::string name, std::function<void()> operation);
    [[nodiscard]] bool HasOperation(std::string_view name) const;
    // Runs the operation now; false (and nothing happens) when it is not registered.
    bool CallOperation(std::string_view name);

    // Delayed and repeating calls of named operations, on game time. Repeating calls do not
    // run while the time scale is 0.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    [[nodiscard]] bool IsInvoking() const;
    [[nodiscard]] bool IsInvoking(std::string_view operation) const;

private:
    friend class World;
    friend class RoutineScheduler;
    friend class InvokeScheduler;
    friend class detail::UpdateLists;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    // Places in the world's update lists, one per phase; kNoSlot where the class does not
    // override the phase's callback.
    detail::UpdateLists::Slots updateSlots_{detail::UpdateLists::kNoSlot, detail::UpdateLists::kNoSlot,
                                            detail::UpdateLists::kNoSlot};
    detail::UpdateLists* updateLists_ = nullptr; // the lists of the world it woke in, until forgotten
    // Newest first; the schedulers own them and keep these heads up to date.
    detail::RoutineState* firstRoutine_ = nullptr;
    detail::InvokeEntry* firstInvoke_ = nullptr;
};

} // namespace engine
