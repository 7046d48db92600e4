#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

// Owns records in reusable slots and remembers the order they were added in. A record is found
// by its id (slot and the slot's generation, never 0) in constant time, and freeing one is
// constant time too: its place in the order is dropped by the next Compact, and only then is
// the slot reused, so a walk over the order never meets one slot twice.
template <class T>
class OrderedSlots {
public:
    OrderedSlots() : slots_(1) {} // slot 0 is never used, so no id is 0

    std::uint64_t Add(std::unique_ptr<T> record) {
        std::uint32_t slot = 0;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].record = std::move(record);
        order_.push_back(slot);
        ++live_;
        return (std::uint64_t{slot} << 32) | slots_[slot].generation;
    }

    [[nodiscard]] T* Find(std::uint64_t id) const {
        const auto slot = static_cast<std::size_t>(id >> 32);
        if (slot == 0 || slot >= slots_.size() || slots_[slot].generation != static_cast<std::uint32_t>(id)) return nullptr;
        return slots_[slot].record.get();
    }

    // Frees the record now; ids of it never find anything again.
    void Free(std::uint64_t id) {
        if (Find(id) == nullptr) return;
        Slot& slot = slots_[static_cast<std::size_t>(id >> 32)];
        std::unique_ptr<T> record = std::move(slot.record);
        ++slot.generation;
        released_.push_back(static_cast<std::uint32_t>(id >> 32));
        --live_;
        record.reset();
    }

    // The order, with null for records freed since the last Compact.
    [[nodiscard]] std::size_t orderSize() const { return order_.size(); }
    [[nodiscard]] T* At(std::size_t orderIndex) const { return slots_[order_[orderIndex]].record.get(); }

    void Compact() {
        if (released_.empty()) return;
        std::erase_if(order_, [this](std::uint32_t slot) { return slots_[slot].record == nullptr; });
        free_.insert(free_.end(), released_.begin(), released_.end());
        released_.clear();
    }

    [[nodiscard]] std::size_t size() const { return live_; }

private:
    struct Slot {
        std::unique_ptr<T> record;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> order_;    // slots in the order their records were added
    std::vector<std::uint32_t> free_;     // reusable now
    std::vector<std::uint32_t> released_; // freed, still in order_ until Compact
    std::size_t live_ = 0;
};

} // namespace engine::detail
