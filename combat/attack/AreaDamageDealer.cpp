#include "combat/attack/AreaDamageDealer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

#include <vector>

namespace quarnis {

void AreaDamageDealer::SetAreaEnabled(bool active) {
    std::vector<engine::Collider2D*> colliders;
    GetSceneObject()->GetComponents(colliders);
    for (engine::Collider2D* collider : colliders) collider->SetEnabled(active);
}

} // namespace quarnis
