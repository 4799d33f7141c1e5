#pragma once
// The player character: its health and damage intake (bonus health first, one last chance that leaves 1
// health, a short invulnerability after each hit), death with a revive offer, experience and level-ups,
// the attack routine that fires its weapon at the enemy target, and its animation state. What it keeps
// from room to room (health, maximum and bonus health, experience, level, revives, damage taken) lives
// in the run state; a new character is made in every room.

#include "combat/units/APlayer.h"
#include "combat/units/EventOnExperienceChanged.h"

#include "combat/attack/DefenseInfo.h"
#include "combat/attack/Weapon.h"

#include "combat/units/ProtectorBallController.h"
#include "combat/units/ProtectorShieldsController.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

namespace quarnis {

class Enemy;
class IGameLevelManager;
class IRunDataManager;
class PlayerController;
class PlayerEffectsController;
class WindowReturnData;

class Player : public APlayer {
public:
    static constexpr int MaxPlayerLevel = 11;
    static constexpr int DefSpeedMultiplier = engine::Animator::StringToHash("DefAttackSpeedMultiplier");
    static constexpr float ThresholdMultiplier = 1.1f;
    static constexpr float ReviveInvulnerability = 3.0f;
    static constexpr float DoorCheckDelay = 0.5f;
    static inline const engine::Color DamageNumberColor{0.9f, 0.43f, 0.32f, 1.0f};

    // APlayer's slots.
    bool IsGoingToLevelUp() const override { return _isGoingToLevelUp; }
    float CurrentBonusHealth() const override;
    void SetCurrentBonusHealth(float value) override;
    float CurrentExperience() const override;
    // Stored and checked for level-ups unless the run gives no experience.
    void SetCurrentExperience(float value) override;
    quarnis::PlayerEffectsController* PlayerEffectsController() const override;
    // Bonus health grows by the amount, at most half the maximum health at a time.
    void AddTemporaryHP(int amount) override;
    quarnis::Weapon* MainWeapon() const override { return mainWeapon.Get(); }
    quarnis::ProtectorBallController* ProtectorBallController() const { return _protectorBallController.Get(); }
    ProtectorShieldsController* ProtectorShieldController() const { return _protectorShieldController.Get(); }

    // The unit's slots.
    bool TakeDamage(DamageInfo& damageInfo) override;
    // A hit the player chose to pay (a sacrifice): the same intake without the invulnerability test;
    // bonus health, the last chance and a revive still apply.
    bool TakeDamageIgnoringInvulnerability(DamageInfo& damageInfo);
    bool HealPercentage(float percentage) override;
    bool Heal(int hp) override;
    void BoostHP(int hp) override;
    // The character cannot be stunned.
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override;
    engine::Vector3 DamageNumberPosition() const override;
    // The percentage modifier "PlayerController" of the move speed: multiplier × 100 − 100.
    void ChangeMovementMultiplier(float multiplier) override;
    float CurrentHealth() const override { return _currentHealth; }
    void SetCurrentHealth(float value) override;
    float MaxHealth() const override;
    void SetMaxHealth(float value) override;
    // A bar that is not the player's bar is a std::bad_cast error.
    void UpdateHealthBar() override;
    // Health comes from the run state.
    void SetupHealth() override {}
    void OnLevelCleared() override {}
    void Die() override;

    Enemy* CurrentEnemyTarget() const;
    void SetCurrentEnemyTarget(Enemy* enemy);
    int NumRevivesRemaining() const;
    void SetNumRevivesRemaining(int value);
    bool ReviveAvailable() const { return ReviveEnabled && NumRevivesRemaining() > 0; }
    PlayerState State() const { return _state; }
    bool CanUseLastChance() const { return _canUseLastChance; }
    // Game time until which hits are ignored.
    float TimeWhenInvulnerabilityEnds() const { return timeWhenInvulnerabilityEnds; }

    // Hits are ignored for s more seconds (never less than already); with the effect the particles show
    // as long.
    void AddInvulnerabilityTime(float seconds, bool withEffect);
    // Keeps a valid target, else takes the run service's nearest enemy and marks it.
    Enemy* UpdateEnemyTarget();
    void ResetTargetedEnemy();
    // Resets the animator's bools and sets the one of the new state.
    void ChangeState(PlayerState state);
    void OfferRevive();
    void Revive();
    void TryLevelUp();
    void UpdateExperienceBar();
    void UpdateLvlProgress(EventOnExperienceChanged& event);

    // Designer fields.
    bool ReviveEnabled = true;
    engine::Ref<quarnis::PlayerEffectsController> _playerEffectsController;
    engine::Ref<quarnis::ProtectorBallController> _protectorBallController;
    engine::Ref<ProtectorShieldsController> _protectorShieldController;
    engine::Ref<quarnis::Weapon> mainWeapon;

    template <class V>
    void Fields(V& v) {
        APlayer::Fields(v);
        v("ReviveEnabled", ReviveEnabled);
        v("_playerEffectsController", _playerEffectsController);
        v("_protectorBallController", _protectorBallController);
        v("_protectorShieldController", _protectorShieldController);
        v("mainWeapon", mainWeapon);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RunDataManagerRegistered(IRunDataManager* service);
    void GameLevelManagerRegistered(IGameLevelManager* service);
    void Setup();
    void RestoreLastChance(float newHealth);
    void ReviveWindowClosed(const std::shared_ptr<WindowReturnData>& result);
    void RemoveExperienceListener();
    void StopInvulnerability();
    engine::Routine AttackRoutine();
    engine::Routine DoorCheck();
    engine::Routine InvulnerabilityRoutine();
    engine::Routine LevelUpWindowRoutine();
    engine::Routine DeathRoutine();
    void LevelUpWindowClosed(const std::shared_ptr<WindowReturnData>& result);

    float timeWhenInvulnerabilityEnds = 0.0f;
    float timeWhenInvulnerabilityEffectEnds = 0.0f;
    engine::RoutineHandle InvulnerabilityCoroutine;
    bool _invulnerabilityRunning = false;
    bool _isGoingToLevelUp = false;
    engine::Ref<PlayerController> _playerController;
    IRunDataManager* _runDataManager = nullptr;
    IGameLevelManager* _gameLevelManager = nullptr;
    bool _setUp = false;
    bool _listensToExperience = false;
    bool _canUseLastChance = true;
    mutable quarnis::DefenseInfo defenseInfo;
};

} // namespace quarnis
