#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Action.h"

namespace engine {

// The event of a UI control (a button's click). Only the control raises it, but unlike a game
// event anyone may drop all its listeners: a screen that gives a shared button a new job clears
// whatever the previous job added.
template <class Owner, class... Args>
class UiEvent {
public:
    using Handler = typename Action<Args...>::Handler;

    [[nodiscard]] SubscriptionId Add(Handler handler) { return action_.Add(std::move(handler)); }
    void Remove(SubscriptionId id) { action_.Remove(id); }
    // Drops every listener added in code (also while the event is being raised: none of them
    // runs again). Calls the control makes from scene data are not listeners and stay.
    void RemoveAllListeners() { action_.Clear(); }
    [[nodiscard]] std::size_t Count() const { return action_.Count(); }
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return action_.Liveness(); }

private:
    friend Owner;
    void Invoke(Args... args) { action_.Invoke(args...); }
    Action<Args...> action_;
};

} // namespace engine
