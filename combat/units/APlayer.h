/*
 * Extends a damageable unit with the player's health bonus, experience, effects and main weapon as
 * pure virtual calls, so callers need not include the concrete player class.
 */
#pragma once
// The base of the player character (Player).

#include "combat/units/DamagableUnit.h"

namespace quarnis {

class PlayerEffectsController;
class Weapon;

class APlayer : public DamagableUnit {
public:
    virtual bool IsGoingToLevelUp() const = 0;
    virtual float CurrentBonusHealth() const = 0;
    virtual void SetCurrentBonusHealth(float value) = 0;
    virtual float CurrentExperience() const = 0;
    virtual void SetCurrentExperience(float value) = 0;
    // Qualified because the method's own name hides the type inside this class.
    virtual quarnis::PlayerEffectsController* PlayerEffectsController() const = 0;
    virtual void AddTemporaryHP(int amount) = 0;
    virtual quarnis::Weapon* MainWeapon() const = 0;

protected:
    APlayer() = default;
};

} // namespace quarnis
