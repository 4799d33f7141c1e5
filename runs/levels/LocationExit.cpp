/*
 * Turns a trigger contact into a call on the linked level exit, ignoring null colliders, objects
 * without the player tag, and contacts while the link resolves to nothing.
 */
#include "runs/levels/LocationExit.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LocationExit, "Quarnis.LocationExit", "Quarnis", engine::ScriptBehaviour);

void LocationExit::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !other->GetSceneObject()->CompareTag(PlayerTag)) return;
    if (LevelExit* exit = _levelExit.Get()) exit->LevelExitReached();
}

} // namespace quarnis
