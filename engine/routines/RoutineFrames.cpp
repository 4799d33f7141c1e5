#include "engine/routines/RoutineFrames.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUARNIS_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QUARNIS_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QUARNIS_POISON(p, n) ((void)(p), (void)(n))
#define QUARNIS_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargestPooled / RoutineFrames::kGranule;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeList {
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

// Frames may be made and ended on any thread; the lists are never destroyed, so that a routine ended
// during the program's exit still finds them.
struct Pool {
    std::mutex mutex;
    std::array<FreeList, kClasses> lists{};
};

Pool& P() {
    static Pool* pool = new Pool();
    return *pool;
}

bool Pooled(std::size_t size) { return size > 0 && size <= RoutineFrames::kLargestPooled; }
std::size_t ClassOf(std::size_t size) { return (size - 1) / RoutineFrames::kGranule; }
std::size_t BlockSize(std::size_t cls) { return (cls + 1) * RoutineFrames::kGranule; }

} // namespace

void* RoutineFrames::Take(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    {
        Pool& pool = P();
        const std::lock_guard lock(pool.mutex);
        FreeList& list = pool.lists[cls];
        if (FreeBlock* block = list.head) {
            QUARNIS_UNPOISON(block + 1, BlockSize(cls) - sizeof(FreeBlock));
            list.head = block->next;
            --list.count;
            return block;
        }
    }
    return ::operator new(BlockSize(cls));
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    // The unsized delete: not every compiler here declares the sized one by default.
    if (!Pooled(size)) {
        ::operator delete(frame);
        return;
    }
    const std::size_t cls = ClassOf(size);
    {
        Pool& pool = P();
        const std::lock_guard lock(pool.mutex);
        FreeList& list = pool.lists[cls];
        if (list.count < kKeptPerClass) {
            auto* block = static_cast<FreeBlock*>(frame);
            block->next = list.head;
            list.head = block;
            ++list.count;
            // A frame used after its routine ended is a fault the sanitizer still reports; the link
            // stays readable, so that the leak checker sees the blocks the list keeps.
            QUARNIS_POISON(block + 1, BlockSize(cls) - sizeof(FreeBlock));
            return;
        }
    }
    ::operator delete(frame);
}

std::size_t RoutineFrames::Kept(std::size_t size) {
    if (!Pooled(size)) return 0;
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    return pool.lists[ClassOf(size)].count;
}

} // namespace engine
