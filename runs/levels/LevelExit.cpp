#include "runs/levels/LevelExit.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelExit, "Quarnis.LevelExit", "Quarnis", engine::ScriptBehaviour);

void LevelExit::Awake() {
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->SetCurrentLevelExit(this);
}

} // namespace quarnis
