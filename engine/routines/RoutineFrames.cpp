#include "engine/routines/RoutineFrames.h"

#include <algorithm>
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
    std::size_t out = 0; // taken and not given back: the size of the next batch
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

void Keep(FreeList& list, FreeBlock* block, std::size_t bytes) {
    block->next = list.head;
    list.head = block;
    ++list.count;
    // A frame used after its routine ended is a fault the sanitizer still reports; the link stays
    // readable, so that the leak checker sees the blocks the list keeps.
    QUARNIS_POISON(block + 1, bytes - sizeof(FreeBlock));
}

std::size_t Read(std::size_t size, std::size_t FreeList::*field) {
    if (!Pooled(size)) return 0;
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    return pool.lists[ClassOf(size)].*field;
}

} // namespace

void* RoutineFrames::Take(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    const std::size_t bytes = BlockSize(cls);
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    FreeList& list = pool.lists[cls];
    if (!list.head) {
        // A new high of routines at once: as many blocks as are out, so that the highs that reach
        // the heap come geometrically rarer.
        const std::size_t batch = std::clamp<std::size_t>(list.out, 1, kKeptPerClass);
        for (std::size_t i = 0; i < batch; ++i) Keep(list, static_cast<FreeBlock*>(::operator new(bytes)), bytes);
    }
    FreeBlock* block = list.head;
    QUARNIS_UNPOISON(block + 1, bytes - sizeof(FreeBlock));
    list.head = block->next;
    --list.count;
    ++list.out;
    return block;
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
        --list.out;
        if (list.count < kKeptPerClass) {
            Keep(list, static_cast<FreeBlock*>(frame), BlockSize(cls));
            return;
        }
    }
    ::operator delete(frame);
}

std::size_t RoutineFrames::Kept(std::size_t size) { return Read(size, &FreeList::count); }

std::size_t RoutineFrames::Out(std::size_t size) { return Read(size, &FreeList::out); }

} // namespace engine
