#pragma once
// A player character with no behaviour of its own: a target and an origin for the benchmarks.

#include "combat/units/APlayer.h"

namespace bench {

class BenchPlayer : public quarnis::APlayer {
public:
    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
    bool IsGoingToLevelUp() const override { return false; }
    float CurrentBonusHealth() const override { return 0.0f; }
    void SetCurrentBonusHealth(float) override {}
    float CurrentExperience() const override { return 0.0f; }
    void SetCurrentExperience(float) override {}
    quarnis::PlayerEffectsController* PlayerEffectsController() const override { return nullptr; }
    void AddTemporaryHP(int) override {}
    quarnis::Weapon* MainWeapon() const override { return nullptr; }
};

} // namespace bench
