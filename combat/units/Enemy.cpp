/*
 * Runs an enemy from set-up to death and reports the steps to the run service. Awake, Start and
 * SetReady move _State forward, while health and shield are recomputed from the unit data and the
 * run's multiplier. Hits pass through TakeDamage to the base class. A death goes through
 * PrepareDie, then AnimateDead, which reports the loot when _DropLoot is set and ends in Die.
 * _DropLoot therefore has to be settled before AnimateDead runs.
 */
#include "combat/units/Enemy.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"

#include "combat/enemies/BaseBrain.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"

#include "core/platform/WaitForFrames.h"
#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/routines/Waits.h"

namespace quarnis {

namespace {

// Looked up at each use and tested for null by each caller: without a run service the enemy has
// multiplier 1, no target and no reports.
IGameLevelManager* Level() { return Service<IGameLevelManager>(); }

} // namespace

void Enemy::Awake() {
    // The general hit sound goes in first, because SetupSounds replaces it only when the unit data
    // has a Hit entry.
    if (SoundModel* sounds = SoundModel::Instance()) _hitSound = sounds->ObstacleHit;
    DamagableUnit::Awake();
    SetupSounds();
    if (IGameLevelManager* level = Level()) level->EnemyAwaken().Dispatch(this);
    _State = EnemyState::Preparing;
}

void Enemy::Start() {
    // Killed before its first frame, it stays dead: prepared again it would count as alive, and its
    // room would never be cleared.
    if (IsDead() || _State == EnemyState::Dead) return;
    if (isBoss) HideHealthBar();
    IGameLevelManager* level = Level();
    SetCurrentTarget(level != nullptr ? level->Player() : nullptr);
    // Dispatched after the target is set and before the state changes, so listeners can read the
    // target but don't yet see Prepared.
    if (level != nullptr) level->EnemyStarted().Dispatch(this);
    _State = EnemyState::Prepared;
}

// The first entry of each type wins and later ones are ignored. A type without an entry keeps the
// sound already set, which for death is DefaultDieSound.
void Enemy::SetupSounds() {
    if (!unitData) return;
    bool hit = false;
    bool dead = false;
    for (const SoundData& entry : unitData->SoundConfig()) {
        if (!hit && entry.Type == SoundType::Hit) {
            _hitSound = entry.Sound;
            hit = true;
        } else if (!dead && entry.Type == SoundType::Dead) {
            _dieSound = entry.Sound;
            dead = true;
        }
    }
}

// Health is scaled first, so the base class sets itself up with the room's maximum already in
// place.
void Enemy::InitializeUnit() {
    UpdateCurrentHp();
    DamagableUnit::InitializeUnit();
}

void Enemy::UpdateCurrentMultipliedStats() {
    DamagableUnit::UpdateCurrentMultipliedStats();
    UpdateCurrentHp();
}

// Sets the maximum from the unit data and also refills current health to it, so calling this on a
// wounded enemy heals it. With 200 health in the data and a multiplier of 1.5, both become 300.
// Without unit data both are 0.
void Enemy::UpdateCurrentHp() {
    IGameLevelManager* level = Level();
    const float multiplier = level != nullptr ? level->GetCurrentHpMultiplier() : 1.0f;
    _maxHealth = multiplier * (unitData ? unitData->Health() : 0.0f);
    SetCurrentHealth(_maxHealth);
    if (ShieldController* shield = protectorComponent.Get()) {
        // Reads the health just set, so it has to follow SetCurrentHealth. A shield of 50 percent
        // on 300 health gets a durability of 150, which is also the mana bar's maximum.
        shield->CurrentDurability = shield->InitialShieldDurabilityPercent() / 100.0f * CurrentHealth();
        startingDurabilityOfProtectorComponent = shield->CurrentDurability;
        if (quarnis::ManaBar* bar = manaBar.Get()) bar->max = shield->CurrentDurability;
    }
}

void Enemy::SetReady(bool ready) {
    DamagableUnit::SetReady(ready);
    // A dead enemy stays dead: every unit is made not ready when the room is cleared, and a dead one
    // counted as alive again would keep the room from being cleared once more.
    if (_State != EnemyState::Dead) _State = ready ? EnemyState::Ready : EnemyState::Prepared;
}

// Only hitCollider follows the flag; DisableColliders is what switches off the unit's other
// colliders.
void Enemy::SetCanBeTargeted(bool state) {
    DamagableUnit::SetCanBeTargeted(state);
    if (engine::Collider2D* collider = hitCollider.Get()) collider->SetEnabled(state);
}

void Enemy::ChangeMovementMultiplier(float multiplier) {
    if (BaseBrain* brain = Brain()) brain->ChangeMovementMultiplier(multiplier);
}

// A stun that arrives during a running stun or the immunity after it is dropped: it neither
// extends nor restarts anything.
void Enemy::Stun(float duration) {
    if (!canBeStunnedInternal) return;
    StartRoutine(StunRoutine(duration));
}

// Holds the enemy for the duration, then keeps it immune for 1.5 times as long. A stun of 2
// seconds ends after 2, and the next one can take hold after 5. IsStunned covers only the first
// part.
engine::Routine Enemy::StunRoutine(float duration) {
    canBeStunnedInternal = false;
    _isStunned = true;
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(Unit::Stunned, true);
    if (BaseBrain* brain = Brain()) brain->PauseMovementAndBehavior();
    if (quarnis::EffectsController* effects = effectsController.Get()) effects->SetStunEffectPlaying(true);
    const engine::Seconds stunned{duration};
    co_await stunned;
    _isStunned = false;
    // Animator, brain and effects are fetched again after the wait, since pointers taken before it
    // may no longer hold.
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(Unit::Stunned, false);
    if (BaseBrain* brain = Brain()) brain->UnpauseMovementAndBehavior();
    if (quarnis::EffectsController* effects = effectsController.Get()) effects->SetStunEffectPlaying(false);
    const engine::Seconds immune{1.5f * duration};
    co_await immune;
    canBeStunnedInternal = true;
}

bool Enemy::TakeDamage(DamageInfo& damageInfo) {
    // Changes the caller's record, and has to come before the base class handles the hit.
    if (isBoss) damageInfo.SetPerformKnockback(false);
    if (damageInfo.MakeSound() && !_hitSound.empty()) engine::SoundMiddleware::PlaySoundOnce(_hitSound, 1.0f);
    return DamagableUnit::TakeDamage(damageInfo);
}

// Reported before a killing hit prepares the death, so that the run service hears the enemy's life in
// order.
void Enemy::HitTaken(const DamageInfo& damageInfo) {
    if (IGameLevelManager* level = Level()) level->EnemyTookDamage().Dispatch(this, damageInfo);
}

void Enemy::InstantKill() {
    if (isBoss) return;
    DamagableUnit::InstantKill();
}

void Enemy::DieImmediately() {
    // AnimateDead tests this flag before each loot report, so clearing it makes the death drop
    // nothing.
    _DropLoot = false;
    DamagableUnit::DieImmediately();
}

// Silences everything that acts for the living enemy: effects, brain, colliders and highlight. The
// report goes out first, while these are still running, and the base class takes over last.
void Enemy::PrepareDie() {
    if (IGameLevelManager* level = Level()) level->EnemyPreparedToDie().Dispatch(this);
    if (quarnis::EffectsController* effects = effectsController.Get()) effects->StopAllEffects();
    if (BaseBrain* brain = Brain()) brain->StopMovementAndBehavior();
    DisableColliders();
    if (engine::SceneObject* highlight = selectionHighlight.Get()) highlight->SetActive(false);
    if (!_dieSound.empty()) engine::SoundMiddleware::PlaySoundOnce(_dieSound, 1.0f);
    DamagableUnit::PrepareDie();
}

void Enemy::ReadyToLoot() {
    if (IGameLevelManager* level = Level()) level->EnemyReadyToLoot().Dispatch(this);
}

// Has three endings, each finishing in Die: at once, after the death animation, or after two
// frames when there is no animation. The health bar is hidden in all of them.
engine::Routine Enemy::AnimateDead() {
    HideHealthBar();
    if (_shouldDieImmedietely) {
        if (_DropLoot) ReadyToLoot();
        Die();
        co_return;
    }
    if (shouldAnimDeath) {
        AnimUnitDie();
        // The loot hook and the first test for the animation's end wait until the frame that
        // started the animation is over.
        co_await engine::EndOfFrame{};
        if (_DropLoot) {
            quarnis::AvatarConfig* config = AvatarConfig();
            // With a loot event in the avatar's animation, the report waits for that event and is
            // made once; otherwise it is made right away, as the event would never come.
            if (config != nullptr && config->HasDropLootEvent())
                config->DropLoot().AddOnce(base::signals::Signal<>::Callback::Bind(this, &Enemy::ReadyToLoot));
            else
                ReadyToLoot();
        }
        const engine::Until finished{[this] { return DeathAnimationFinished(); }};
        co_await finished;
        Die();
        co_return;
    }
    if (_DropLoot) ReadyToLoot();
    WaitForFrames twoFrames(2);
    co_await twoFrames;
    Die();
}

void Enemy::Die() {
    if (isBoss)
        if (VolumeManager* volume = Service<VolumeManager>()) volume->DisableBossMusic();
    // Set before the report, so that listeners to EnemyDied already see this enemy as Dead when
    // they look at its state.
    _State = EnemyState::Dead;
    if (IGameLevelManager* level = Level()) level->EnemyDied().Dispatch(this);
    DamagableUnit::Die();
}

void Enemy::SetSelected(bool isSelected) {
    if (engine::SceneObject* highlight = selectionHighlight.Get()) highlight->SetActive(isSelected);
}

void Enemy::DisableActions() {
    if (BaseBrain* brain = Brain()) brain->StopMovementAndBehavior();
}

void Enemy::DisableColliders() {
    // The references are tested one by one, as a collider may already be gone.
    for (const engine::Ref<engine::Collider2D>& collider : AllOwnColliders())
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
}

} // namespace quarnis
