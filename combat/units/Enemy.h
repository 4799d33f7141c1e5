#pragma once
// The damageable unit that fights the player character in a room: it scales its health and weapon
// damage with the room, reports every step of its life to the run service, carries the loot put on it,
// can be stunned (and then not again for a while) and plays its hit and death sounds.

#include "combat/units/DamagableUnit.h"

#include "combat/attack/DefenseInfo.h"

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class LootResource;

enum class EnemyState : std::int32_t { None = 1, Preparing = 2, Prepared = 4, Ready = 8, Dead = 16 };

class Enemy : public DamagableUnit {
public:
    static constexpr const char* DefaultDieSound = "DefaultDieSound";

    bool Ready() const override { return Unit::Ready(); }
    void SetReady(bool ready) override;
    void SetCanBeTargeted(bool state) override;
    void InitializeUnit() override;
    void UpdateCurrentMultipliedStats() override;
    void ChangeMovementMultiplier(float multiplier) override;
    void Stun(float duration) override;
    quarnis::DefenseInfo DefenseInfo() const override { return defenseInfo; }
    bool IsStunned() const override { return _isStunned; }
    bool TakeDamage(DamageInfo& damageInfo) override;
    // Bosses are immune.
    void InstantKill() override;
    // Drops nothing.
    void DieImmediately() override;
    void PrepareDie() override;
    engine::Routine AnimateDead() override;
    void Die() override;

    int NumberOfGoldDrops() const { return unitData ? unitData->visualGoldDrops : 3; }
    int NumberOfExpDrops() const { return unitData ? unitData->visualExpDrops : 2; }
    std::vector<std::shared_ptr<LootResource>>& LootList() { return _LootList; }
    bool DropLoot() const { return _DropLoot; }
    void SetDropLoot(bool drop) { _DropLoot = drop; }
    EnemyState State() const { return _State; }
    void SetState(EnemyState state) { _State = state; }
    const std::string& HitSound() const { return _hitSound; }
    const std::string& DieSound() const { return _dieSound; }

    void SetSelected(bool isSelected);
    void DisableActions();
    void DisableColliders();
    void SetupSounds();
    void UpdateCurrentHp();

    engine::Ref<engine::Collider2D> hitCollider;
    engine::Ref<engine::SceneObject> selectionHighlight;
    quarnis::DefenseInfo defenseInfo;

    template <class V>
    void Fields(V& v) {
        DamagableUnit::Fields(v);
        v("hitCollider", hitCollider);
        v("selectionHighlight", selectionHighlight);
        v("defenseInfo", defenseInfo);
        v("DropLoot", _DropLoot);
    }

protected:
    void Awake() override;
    void Start() override;
    void HitTaken(const DamageInfo& damageInfo) override;

private:
    engine::Routine StunRoutine(float duration);
    void ReadyToLoot();

    std::vector<std::shared_ptr<LootResource>> _LootList;
    bool _DropLoot = true;
    EnemyState _State = EnemyState::None;
    std::string _hitSound;
    std::string _dieSound = DefaultDieSound;
    bool canBeStunnedInternal = true;
};

} // namespace quarnis
