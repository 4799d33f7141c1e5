#pragma once
// The registry of spawn pools by name: made on a scene object, found, destroyed. Reset with the world.

#include "platform/spawnpool/SpawnPool.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace platform::spawnpool {

class SpawnPools {
public:
    static bool Exists(std::string_view poolName);
    // Null when there is none.
    static SpawnPool* Get(std::string_view poolName);
    // A new spawn pool component on the object; std::invalid_argument when the name is taken.
    static SpawnPool& Create(std::string poolName, engine::SceneObject& owner);
    // Destroys the pool (and every copy it made) at once; nothing when there is none.
    static void Destroy(std::string_view poolName);

private:
    friend class SpawnPool;
    static void Forget(const SpawnPool& pool);
};

} // namespace platform::spawnpool
