/*
 * Passes whole-world calls on to Lifecycle; a reset destroys the objects while the statics their
 * callbacks may use still stand.
 */
#include "engine/core/World.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Statics.h"

namespace engine {

void World::DestroyAllObjects() { detail::Lifecycle::DestroyEverything(); }

void World::Reset() {
    DestroyAllObjects();
    Statics::ResetAll();
}

std::size_t World::SceneObjectCount() { return detail::Lifecycle::LiveSceneObjectCount(); }

} // namespace engine
