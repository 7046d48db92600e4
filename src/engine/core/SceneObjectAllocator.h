#pragma once
#include <cstddef>

namespace engine::detail {

// Where game objects and components live: each size in blocks of its own, so the components a
// frame pass calls one after another, and the objects a level's end destroys one after another,
// sit close together whatever else the heap went through (levels of objects made and freed
// before). Main thread only, as scene objects are. In sanitizer builds a freed object stays
// poisoned until its cell is reused, oldest first, so touching it is still caught.
class SceneObjectAllocator {
public:
    [[nodiscard]] static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;
};

} // namespace engine::detail
