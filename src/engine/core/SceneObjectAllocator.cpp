#include "engine/core/SceneObjectAllocator.h"

#include <array>
#include <deque>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOldestFirst = true; // a stand-in for the sanitizer's own quarantine
void Poison(void* memory, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(memory, bytes); }
void Unpoison(void* memory, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(memory, bytes); }
#else
constexpr bool kOldestFirst = false; // the newest freed cell is the one still in the cache
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

constexpr std::size_t kGrain = 16;     // sizes are rounded up to this, which is also the alignment
constexpr std::size_t kLargest = 1024; // larger components come from the plain heap
constexpr std::size_t kBlockBytes = 64 * 1024;

struct SizeClass {
    std::deque<void*> free;
    char* fresh = nullptr;     // the unused rest of the newest block
    std::size_t freshLeft = 0; // bytes
};

struct Pools {
    std::array<SizeClass, kLargest / kGrain> classes;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

Pools& ThePools() {
    // Never freed: components may still be freed during static destruction.
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
std::size_t CellBytes(std::size_t size) { return (ClassOf(size) + 1) * kGrain; }

} // namespace

void* SceneObjectAllocator::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    Pools& pools = ThePools();
    SizeClass& sizeClass = pools.classes[ClassOf(size)];
    const std::size_t cellBytes = CellBytes(size);
    void* memory = nullptr;
    if (!sizeClass.free.empty()) {
        memory = kOldestFirst ? sizeClass.free.front() : sizeClass.free.back();
        if (kOldestFirst)
            sizeClass.free.pop_front();
        else
            sizeClass.free.pop_back();
    } else {
        if (sizeClass.freshLeft < cellBytes) {
            pools.blocks.push_back(std::make_unique<std::byte[]>(kBlockBytes));
            sizeClass.fresh = reinterpret_cast<char*>(pools.blocks.back().get());
            sizeClass.freshLeft = kBlockBytes;
            Poison(sizeClass.fresh, kBlockBytes);
        }
        memory = sizeClass.fresh;
        sizeClass.fresh += cellBytes;
        sizeClass.freshLeft -= cellBytes;
    }
    Unpoison(memory, cellBytes);
    return memory;
}

void SceneObjectAllocator::Free(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    Poison(memory, CellBytes(size));
    ThePools().classes[ClassOf(size)].free.push_back(memory);
}

} // namespace engine::detail
