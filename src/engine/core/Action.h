#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

// A multicast event. Handlers run in the order they subscribed. Adding or removing handlers
// while the event is being raised is safe: a handler added during a dispatch first runs at
// the next one, a handler removed during a dispatch does not run again.
template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

    Action() = default;
    // A copy takes the handlers but has a liveness of its own: subscriptions stay with the
    // event they were made on.
    Action(const Action& other) : entries_(other.entries_), nextId_(other.nextId_), removedCount_(other.removedCount_) {}
    Action& operator=(const Action& other) {
        if (this != &other) {
            entries_ = other.entries_;
            nextId_ = other.nextId_;
            removedCount_ = other.removedCount_;
        }
        return *this;
    }

    // Lives exactly as long as this event; a ScopedSubscription holds it weakly, so one that
    // outlives its event does nothing.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const {
        if (!liveness_) liveness_ = std::make_shared<char>(0);
        return liveness_;
    }

    [[nodiscard]] SubscriptionId Add(Handler handler) {
        const SubscriptionId id = nextId_++;
        entries_.push_back(Entry{id, std::move(handler), false});
        return id;
    }
    void Remove(SubscriptionId id) {
        for (Entry& e : entries_) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                ++removedCount_;
                break;
            }
        }
        Compact();
    }
    void Clear() {
        for (Entry& e : entries_) {
            if (!e.removed) ++removedCount_;
            e.removed = true;
        }
        Compact();
    }
    [[nodiscard]] std::size_t Count() const { return entries_.size() - removedCount_; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        ++dispatchDepth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            // Copy: the handler may remove itself, and the entry list may grow.
            const Handler handler = entries_[i].handler;
            handler(args...);
        }
        --dispatchDepth_;
        Compact();
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
        bool removed;
    };

    void Compact() {
        if (dispatchDepth_ > 0 || removedCount_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        removedCount_ = 0;
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 1;
    std::size_t removedCount_ = 0;
    int dispatchDepth_ = 0;
    mutable std::shared_ptr<const void> liveness_; // made on the first Liveness() call
};

// An event that only its owner can raise; everyone else may subscribe.
template <class Owner, class... Args>
class Event {
public:
    using Handler = typename Action<Args...>::Handler;
    [[nodiscard]] SubscriptionId Add(Handler handler) { return action_.Add(std::move(handler)); }
    void Remove(SubscriptionId id) { action_.Remove(id); }
    [[nodiscard]] std::size_t Count() const { return action_.Count(); }
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return action_.Liveness(); }

private:
    friend Owner;
    void Invoke(Args... args) { action_.Invoke(args...); }
    void Clear() { action_.Clear(); }
    Action<Args...> action_;
};

// Removes its subscription when it goes out of scope. It holds its event weakly: once the event
// is gone (its owner destroyed first) the subscription ends with nothing left to remove.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class E>
    ScopedSubscription(E& event, typename E::Handler handler)
        : remove_([&event, alive = event.Liveness(), id = event.Add(std::move(handler))] {
              if (!alive.expired()) event.Remove(id);
          }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (remove_) std::exchange(remove_, {})();
    }

private:
    std::function<void()> remove_;
};

} // namespace engine
