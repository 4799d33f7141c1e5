/*
 * Puts the key into a set, and logs the message only when the key is new.
 */
#include "engine/backends/desktop/OnceLog.h"

#include "engine/core/Log.h"

namespace engine::desktop {

bool OnceLog::Warn(unsigned long long key, std::string_view message) {
    if (!_seen.insert(key).second) return false;
    Log::Warning(message);
    return true;
}

} // namespace engine::desktop
