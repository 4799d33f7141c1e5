/*
 * Keeps one process-wide atomic counter that starts at 1 and grows by one with each Note.
 */
#include "engine/core/ComponentChanges.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_stamp{1};

} // namespace

std::uint64_t ComponentChanges::Stamp() { return g_stamp.load(std::memory_order_relaxed); }

void ComponentChanges::Note() { g_stamp.fetch_add(1, std::memory_order_relaxed); }

} // namespace engine
