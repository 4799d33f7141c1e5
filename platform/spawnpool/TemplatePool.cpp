/*
 * Searches the handed-out copies one by one; null is refused first, since handles of destroyed
 * copies read as empty.
 */
#include "platform/spawnpool/TemplatePool.h"

#include <algorithm>

namespace platform::spawnpool {

bool TemplatePool::IsSpawned(const engine::Transform* instance) const {
    return instance && std::any_of(_spawned.begin(), _spawned.end(), [&](const auto& s) { return s == instance; });
}

} // namespace platform::spawnpool
