/*
 * Makes a SceneObjectPools service available through a one-shot component that registers it on
 * start.
 */
#include "core/pools/RegisterGlobalSceneObjectPools.h"

#include "core/pools/SceneObjectPools.h"
#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(RegisterGlobalSceneObjectPools, "Vanto.Utils.RegisterGlobalSceneObjectPools", "Vanto",
                     engine::ScriptBehaviour);

void RegisterGlobalSceneObjectPools::Start() {
    // With this check a second such component registers nothing, and the pools already in use stay
    // in place.
    if (!AGame::IsServiceRegistered<SceneObjectPools>())
        AGame::RegisterService<SceneObjectPools>(std::make_shared<SceneObjectPools>(kInitialPoolsCapacity));
    engine::Object::Destroy(this);
}

} // namespace quarnis
