#pragma once
// The storage of routine frames. A routine started per contact, per shot or per attack would otherwise
// cost a heap allocation each time: frames of up to kLargestPooled bytes go back to a free list of
// their size class when the routine ends, and the next routine of that class takes one from there.
// A class whose list is empty makes as many blocks at once as it has out, so that its list grows in
// doubling steps. Larger frames, and frames beyond a class's cap of kept blocks, use the heap.

#include <cstddef>

namespace engine {

class RoutineFrames {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kKeptPerClass = 1024;

    static void* Take(std::size_t size);
    // `size` is the size the frame was taken with.
    static void Give(void* frame, std::size_t size) noexcept;

    // Blocks of that size's class waiting in its free list (0 for sizes that are not pooled).
    static std::size_t Kept(std::size_t size);
    // Blocks of that size's class taken and not given back (0 for sizes that are not pooled).
    static std::size_t Out(std::size_t size);
};

} // namespace engine
