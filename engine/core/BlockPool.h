#pragma once
// Free lists of memory blocks by size class, for storage that is made and freed over and over (routine
// frames, engine objects). A block freed goes back to the list of its class and the next take of that
// class reuses it. A class whose list is empty makes as many blocks at once as it has out, so that its
// list grows in doubling steps. Larger sizes, and blocks beyond a class's cap, use the heap. Not
// thread-safe: each owner guards or confines its pool. With the address sanitizer a kept block is
// poisoned, so a use after free is still reported.

#include <cstddef>
#include <vector>

namespace engine {

class BlockPool {
public:
    BlockPool(std::size_t granule, std::size_t largestPooled, std::size_t keptPerClass);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    // Frees the blocks it keeps; blocks still out must not be given back afterwards.
    ~BlockPool();

    bool Pooled(std::size_t size) const { return size > 0 && size <= _largest; }
    void* Take(std::size_t size);
    // `size` is the size the block was taken with.
    void Give(void* block, std::size_t size) noexcept;

    // Blocks of that size's class waiting in its free list (0 for sizes that are not pooled).
    std::size_t Kept(std::size_t size) const;
    // Blocks of that size's class taken and not given back (0 for sizes that are not pooled).
    std::size_t Out(std::size_t size) const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct FreeList {
        FreeBlock* head = nullptr;
        std::size_t count = 0;
        std::size_t out = 0; // taken and not given back: the size of the next batch
    };

    std::size_t ClassOf(std::size_t size) const { return (size - 1) / _granule; }
    std::size_t BlockSize(std::size_t cls) const { return (cls + 1) * _granule; }
    static void Keep(FreeList& list, FreeBlock* block, std::size_t bytes);

    std::size_t _granule;
    std::size_t _largest;
    std::size_t _keptPerClass;
    std::vector<FreeList> _lists;
};

} // namespace engine
