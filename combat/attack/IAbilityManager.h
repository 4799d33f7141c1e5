#pragma once
// What the player character's weapon reads of the run's abilities: the hit modifiers of the abilities
// that change projectiles and are switched on now, and the signals by which those abilities tell that
// their state changed. The run's ability service implements it and registers itself under it in the
// service registry.

#include "combat/attack/HitModifier.h"

#include "base/signals/Signal.h"

#include <memory>
#include <vector>

namespace quarnis {

class IAbilityManager {
public:
    using Modifiers = std::vector<std::shared_ptr<HitModifier>>;

    virtual ~IAbilityManager() = default;

    // A new list: the modifier of every projectile-modifying ability that is active now, in the order
    // of the ability list.
    virtual Modifiers ActiveProjectileModifiers() const = 0;
    // The state-change signal of every ability whose behaviour modifies projectiles, active or not, in
    // the order of the ability list. The signals live as long as the service.
    virtual std::vector<base::signals::Signal<>*> ProjectileModifierStateSignals() = 0;
};

} // namespace quarnis
