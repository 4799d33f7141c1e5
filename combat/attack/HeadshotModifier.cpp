#include "combat/attack/HeadshotModifier.h"

#include "combat/units/IDamageble.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

void HeadshotModifier::ModifyHit(engine::Collider2D* collision, AProjectile&) {
    // The roll is drawn for every contact, a target or not, so the generator moves the same way.
    const float roll = static_cast<float>(engine::Random::Range(0, 100));
    // Unlike the other chance rolls, an equal roll succeeds.
    if (chance < roll || collision == nullptr) return;
    if (IDamageble* target = collision->GetSceneObject()->GetComponent<IDamageble>()) target->InstantKill();
}

} // namespace quarnis
