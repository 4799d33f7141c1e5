#include "view/game/GameLayers.h"

#include "engine/core/LoadHooks.h"
#include "engine/math/Layers.h"

namespace quarnis {

ENGINE_LOAD_HOOK(GameLayersLoadHook) { GameLayers::Apply(); }

void GameLayers::Apply() {
    if (engine::Layers::Name(kIgnoredByBackgroundBlur).empty())
        engine::Layers::SetName(kIgnoredByBackgroundBlur, kIgnoredByBackgroundBlurName);
}

int GameLayers::IgnoredByBackgroundBlur() {
    Apply();
    return engine::Layers::Find(kIgnoredByBackgroundBlurName);
}

} // namespace quarnis
