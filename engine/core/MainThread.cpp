#include "engine/core/MainThread.h"


namespace engine {
namespace {

std::thread::id& Id() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}
// Taken at load time, so that the loading thread counts as main even before a driver exists.
[[maybe_unused]] const std::thread::id g_loadThread = Id();

} // namespace

bool IsMainThread() { return std::this_thread::get_id() == Id(); }
std::thread::id MainThreadId() { return Id(); }
void SetMainThread() { Id() = std::this_thread::get_id(); }

} // namespace engine
