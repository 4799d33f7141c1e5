#include "engine/core/MainThread.h"

#include <atomic>

namespace engine {
namespace {

// Workers ask while a frame driver may be making its thread the main one.
std::atomic<std::thread::id>& Id() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
// Taken at load time, so that the loading thread counts as main even before a driver exists.
[[maybe_unused]] const bool g_loadThread = (Id(), true);

} // namespace

bool IsMainThread() { return std::this_thread::get_id() == Id().load(std::memory_order_acquire); }
std::thread::id MainThreadId() { return Id().load(std::memory_order_acquire); }
void SetMainThread() { Id().store(std::this_thread::get_id(), std::memory_order_release); }

} // namespace engine
