#pragma once
// The room's play rules: keeps the enemies that appeared, says when the room is cleared and gives the
// enemy multipliers. Enemies stay registered for the whole room; a dead one stays as Dead.

#include "combat/units/Enemy.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class LevelMode {
public:
    // One registered enemy, held by id: it reads as gone once its object is destroyed.
    struct EnemyItem {
        engine::Ref<quarnis::Enemy> enemy;

        quarnis::Enemy* Enemy() const { return enemy.Get(); }
        // Dead for an enemy that no longer exists.
        EnemyState State() const;
        bool operator==(const EnemyItem& other) const { return enemy == other.enemy; }
    };

    LevelMode() = default;
    virtual ~LevelMode() = default;
    LevelMode(const LevelMode&) = delete;
    LevelMode& operator=(const LevelMode&) = delete;

    virtual void Dispose() { Disable(); }
    virtual float GetCurrentDmgMultiplier() const;
    virtual float GetCurrentHpMultiplier() const;
    virtual bool CheckIfLevelCleared() { return AllEnemiesDead(); }
    virtual void Disable() {}

    // Adds the enemy unless it is registered already.
    void RegisterEnemy(quarnis::Enemy* enemy);
    // Destroys every registered enemy that still exists.
    void ClearAllEnemies();
    // Fades out the avatar of every registered enemy active in the scene over 1 s after 1 s; one that
    // fails does not stop the others.
    void FadeOutEnemies();

    // A copy, in registration order (enemies destroyed since are left out).
    std::vector<quarnis::Enemy*> CurrentEnemies() const;
    // The registered enemies, in registration order (an enemy destroyed since reads as gone).
    const std::vector<EnemyItem>& Enemies() const { return currentEnemies; }
    bool AllEnemiesDead() const;
    bool AnyAliveEnemies() const { return AliveEnemyCount() > 0; }
    int AliveEnemyCount() const;
    float TotalEnemyHealth() const;
    float TotalMaxEnemyHealth() const;
    // Only enemies placed by the room or parts of a dividing one.
    float TotalBaseEnemyHealth() const;
    float TotalMaxBaseEnemyHealth() const;

protected:
    // The flow's multipliers at the current room and this segment.
    static float FlowDmgMultiplier(int segment);
    static float FlowHpMultiplier(int segment);

    std::vector<EnemyItem> currentEnemies;
};

} // namespace quarnis
