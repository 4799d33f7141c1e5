#pragma once
// The allocator of the small lists every engine object keeps (its components, a transform's
// children): their blocks come from ObjectStorage, so a room or window made again takes the lists
// its predecessor freed instead of the heap.

#include "engine/core/ObjectStorage.h"

#include <cstddef>
#include <new>

namespace engine {

template <class T>
struct StorageAllocator {
    using value_type = T;

    StorageAllocator() noexcept = default;
    template <class U>
    StorageAllocator(const StorageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        static_assert(alignof(T) <= ObjectStorage::kGranule);
        return static_cast<T*>(ObjectStorage::Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { ObjectStorage::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const StorageAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace engine
