#include "engine/core/BlockPool.h"

#include <algorithm>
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

BlockPool::BlockPool(std::size_t granule, std::size_t largestPooled, std::size_t keptPerClass)
    : _granule(granule), _largest(largestPooled), _keptPerClass(keptPerClass),
      _lists((largestPooled + granule - 1) / granule) {}

BlockPool::~BlockPool() {
    for (FreeList& list : _lists) {
        while (FreeBlock* block = list.head) {
            list.head = block->next;
            ::operator delete(block);
        }
    }
}

void BlockPool::Keep(FreeList& list, FreeBlock* block, std::size_t bytes) {
    block->next = list.head;
    list.head = block;
    ++list.count;
    // The link stays readable, so that the leak checker sees the blocks the list keeps.
    QUARNIS_POISON(block + 1, bytes - sizeof(FreeBlock));
}

void* BlockPool::Take(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    const std::size_t bytes = BlockSize(cls);
    FreeList& list = _lists[cls];
    if (!list.head) {
        // A new high of blocks at once: as many as are out, so that the highs that reach the heap
        // come geometrically rarer.
        const std::size_t batch = std::clamp<std::size_t>(list.out, 1, _keptPerClass);
        for (std::size_t i = 0; i < batch; ++i) Keep(list, static_cast<FreeBlock*>(::operator new(bytes)), bytes);
    }
    FreeBlock* block = list.head;
    QUARNIS_UNPOISON(block + 1, bytes - sizeof(FreeBlock));
    list.head = block->next;
    --list.count;
    ++list.out;
    return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    // The unsized delete: not every compiler here declares the sized one by default.
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    const std::size_t cls = ClassOf(size);
    FreeList& list = _lists[cls];
    if (list.out > 0) --list.out;
    if (list.count < _keptPerClass) {
        Keep(list, static_cast<FreeBlock*>(block), BlockSize(cls));
        return;
    }
    ::operator delete(block);
}

std::size_t BlockPool::Kept(std::size_t size) const { return Pooled(size) ? _lists[ClassOf(size)].count : 0; }

std::size_t BlockPool::Out(std::size_t size) const { return Pooled(size) ? _lists[ClassOf(size)].out : 0; }

} // namespace engine
