#include "engine/routines/RoutineFrames.h"

#include "engine/core/BlockPool.h"

#include <mutex>

namespace engine {
namespace {

// Frames may be made and ended on any thread; the pool is never destroyed, so that a routine ended
// during the program's exit still finds it.
struct Pool {
    std::mutex mutex;
    BlockPool blocks{RoutineFrames::kGranule, RoutineFrames::kLargestPooled, RoutineFrames::kKeptPerClass};
};

Pool& P() {
    static Pool* pool = new Pool();
    return *pool;
}

} // namespace

void* RoutineFrames::Take(std::size_t size) {
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    return pool.blocks.Take(size);
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    pool.blocks.Give(frame, size);
}

std::size_t RoutineFrames::Kept(std::size_t size) {
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    return pool.blocks.Kept(size);
}

std::size_t RoutineFrames::Out(std::size_t size) {
    Pool& pool = P();
    const std::lock_guard lock(pool.mutex);
    return pool.blocks.Out(size);
}

} // namespace engine
