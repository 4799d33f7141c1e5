#pragma once
// The status-effect modifiers act only on a damageable unit's own collider; walls and shields carry
// none, and the modifier then does nothing.

namespace engine {
class Collider2D;
}

namespace quarnis {

class EffectsController;

// The effects controller of the damageable unit on the collider's object; null when there is none.
EffectsController* TargetEffects(engine::Collider2D* collider);

} // namespace quarnis
