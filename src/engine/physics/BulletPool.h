#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine::detail {

// Makes Bullet objects of one kind side by side in blocks. Bullet walks every body several
// times a step, sleeping or not (damping, predicted poses, islands); bodies made one by one
// between the game's own objects turn each walk into a chase through memory, while neighbours
// in a block are read in a stream.
template <class T>
class BulletPool {
public:
    struct Deleter {
        BulletPool* pool = nullptr;
        void operator()(T* object) const { pool->Free(object); }
    };
    using Ptr = std::unique_ptr<T, Deleter>;

    BulletPool() = default;
    BulletPool(const BulletPool&) = delete;
    BulletPool& operator=(const BulletPool&) = delete;

    template <class... Args>
    [[nodiscard]] Ptr Make(Args&&... args) {
        if (free_.empty()) Grow();
        void* cell = free_.back();
        free_.pop_back();
        return Ptr(new (cell) T(std::forward<Args>(args)...), Deleter{this});
    }

private:
    static constexpr std::size_t kPerBlock = 128;
    struct alignas(alignof(T) > 16 ? alignof(T) : 16) Cell {
        unsigned char bytes[sizeof(T)];
    };

    void Grow() {
        blocks_.push_back(std::make_unique<Cell[]>(kPerBlock));
        Cell* block = blocks_.back().get();
        // Handed out from the front, so objects made one after another sit one after another.
        for (std::size_t i = kPerBlock; i > 0; --i) free_.push_back(&block[i - 1]);
    }

    void Free(T* object) {
        object->~T();
        free_.push_back(object);
    }

    std::vector<std::unique_ptr<Cell[]>> blocks_;
    std::vector<void*> free_;
};

} // namespace engine::detail
