#include "engine/core/ObjectStorage.h"

#include "engine/core/BlockPool.h"

#include <new>

namespace engine::ObjectStorage {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Never destroyed: an object freed while its thread (or the program) ends still finds the pool.
BlockPool& Pool() {
    thread_local BlockPool* pool = new BlockPool(kGranule, kLargestPooled, kKeptPerClass);
    return *pool;
}

} // namespace

void* Take(std::size_t size) {
    if constexpr (!kPooled) return ::operator new(size);
    return Pool().Take(size);
}

void Give(void* block, std::size_t size) noexcept {
    if constexpr (!kPooled) {
        ::operator delete(block);
        return;
    }
    Pool().Give(block, size);
}

std::size_t Kept(std::size_t size) {
    if constexpr (!kPooled) return 0;
    return Pool().Kept(size);
}

} // namespace engine::ObjectStorage
