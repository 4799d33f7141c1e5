/*
 * Puts the game's names into the engine's layer table at load and checks them again on lookup.
 */
#include "view/game/GameLayers.h"

#include "engine/core/LoadHooks.h"
#include "engine/math/Layers.h"

namespace quarnis {

ENGINE_LOAD_HOOK(GameLayersLoadHook) { GameLayers::Apply(); }

void GameLayers::Apply() {
    const struct {
        int layer;
        std::string_view name;
    } layers[] = {{kIgnoredByBackgroundBlur, kIgnoredByBackgroundBlurName},
                  {kEnemy, kEnemyName},
                  {kWalls, kWallsName},
                  {kPlayer, kPlayerName}};
    for (const auto& [layer, name] : layers)
        if (engine::Layers::Name(layer).empty()) engine::Layers::SetName(layer, name);
}

namespace {

// Applying first restores names lost in a table reset. If slot 8 is empty it becomes "Enemy" and 8
// is returned; if it holds another name, the result is -1.
int Named(int layer, std::string_view name) {
    GameLayers::Apply();
    return engine::Layers::Name(layer) == name ? layer : -1;
}

} // namespace

int GameLayers::IgnoredByBackgroundBlur() { return Named(kIgnoredByBackgroundBlur, kIgnoredByBackgroundBlurName); }
int GameLayers::Enemy() { return Named(kEnemy, kEnemyName); }

} // namespace quarnis
