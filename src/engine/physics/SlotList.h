#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

// A record's place in a physics table: its slot and the slot's generation when it was made,
// so a component holding the id of a record that is gone gets null rather than a stranger.
struct PhysicsId {
    int index = -1;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsNull() const { return index < 0; }
    friend bool operator==(PhysicsId a, PhysicsId b) = default;
};

// Owns records in reusable slots. Removing keeps the other slots where they are, because Bullet
// objects and other records refer to slots by index.
template <class T>
class SlotList {
public:
    PhysicsId Add(std::unique_ptr<T> record) {
        int index = -1;
        if (!freeSlots_.empty()) {
            index = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            index = static_cast<int>(records_.size());
            records_.emplace_back();
            generations_.push_back(0);
        }
        const auto slot = static_cast<std::size_t>(index);
        records_[slot] = std::move(record);
        return PhysicsId{index, generations_[slot]};
    }

    [[nodiscard]] T* Get(PhysicsId id) const {
        if (id.index < 0 || id.index >= static_cast<int>(records_.size())) return nullptr;
        const auto slot = static_cast<std::size_t>(id.index);
        return generations_[slot] == id.generation ? records_[slot].get() : nullptr;
    }

    // The live record in a slot, whatever its generation; null for a free slot.
    [[nodiscard]] T* At(int index) const {
        if (index < 0 || index >= static_cast<int>(records_.size())) return nullptr;
        return records_[static_cast<std::size_t>(index)].get();
    }

    // Hands the record back so the caller can take it out of Bullet before it is freed.
    std::unique_ptr<T> Remove(PhysicsId id) {
        if (Get(id) == nullptr) return nullptr;
        const auto slot = static_cast<std::size_t>(id.index);
        ++generations_[slot];
        freeSlots_.push_back(id.index);
        return std::move(records_[slot]);
    }

    [[nodiscard]] int capacity() const { return static_cast<int>(records_.size()); }
    [[nodiscard]] std::size_t size() const { return records_.size() - freeSlots_.size(); }

private:
    std::vector<std::unique_ptr<T>> records_;
    std::vector<std::uint32_t> generations_;
    std::vector<int> freeSlots_;
};

} // namespace engine::detail
