#pragma once
// Storage for engine objects: a room or a window made again from the same templates takes its objects
// and components from the blocks freed before (a BlockPool per thread) instead of from the heap.
// Objects larger than kLargestPooled, and every object in builds with the address sanitizer (whose
// leak check would count a finished thread's kept blocks), go to the heap directly.

#include <cstddef>

namespace engine::ObjectStorage {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kKeptPerClass = 4096;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

// Blocks of that size's class kept for this thread (0 where objects are not pooled).
std::size_t Kept(std::size_t size);

} // namespace engine::ObjectStorage
