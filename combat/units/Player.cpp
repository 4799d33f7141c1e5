/*
 * Runs the player character from its creation to its death. Health is kept both here and in the
 * run state, while bonus health, experience, level and revives live in the run state alone. Awake
 * obtains the run-state service and then the level service, and Setup follows once both are known.
 * TakeDamage turns hits away during invulnerability; the others use up bonus health, then health,
 * and a deadly one leads to OfferRevive or Die. ChangeState stores the state that AttackRoutine
 * checks as it loops, which is how shooting starts and stops.
 */
#include "combat/units/Player.h"

#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/IRunDataManager.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/PlayerController.h"
#include "combat/units/PlayerEffectsController.h"
#include "combat/units/ReviveOfferContext.h"
#include "combat/units/ReviveWindowResult.h"

#include "combat/attack/Weapon.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(Player, "Quarnis.Player", "Quarnis", APlayer);
// The player character's protector balls and shield row, which its data names.
ENGINE_REGISTER_TYPE(ProtectorBallController, "Quarnis.ProtectorBallController", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ProtectorShieldsController, "Quarnis.ProtectorShieldsController", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

// The sound is chosen by a pointer to its name's member; a missing sound model or an empty name
// plays nothing.
void PlaySound(std::string SoundModel::*name) {
    if (SoundModel* sounds = SoundModel::Instance())
        if (!(sounds->*name).empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->*name, 1.0f);
}

// The local shared_ptr keeps the stats alive while the reference from the getter is read. The
// fallback covers both missing stats and an attribute that is not set, so it has to suit the
// caller: 0 for damage, 100 for attack speed.
float StatValue(const PlayerAttributesStatic::Float& (PlayerAttributesStatic::*stat)() const, float fallback) {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (!stats) return fallback;
    const PlayerAttributesStatic::Float& attribute = ((*stats).*stat)();
    return attribute ? attribute->CurrentValue() : fallback;
}

using ExperienceHandler = EventHandler<EventOnExperienceChanged>;

} // namespace

// ---- Creation ----

void Player::Awake() {
    // A service that is already there is used at once; otherwise the same method is registered as
    // a callback for its arrival. Setup can therefore run inside this call or later.
    if (IRunDataManager* run = Service<IRunDataManager>())
        RunDataManagerRegistered(run);
    else
        AGame::AddOnServiceCallback<IRunDataManager>(
            AGame::ServiceCallback<IRunDataManager>::Bind(this, &Player::RunDataManagerRegistered));
    APlayer::Awake();
}

void Player::RunDataManagerRegistered(IRunDataManager* service) {
    // A repeated registration is ignored, so the step to the level service, and with it Setup,
    // happens only once.
    if (service == nullptr || _runDataManager != nullptr) return;
    _runDataManager = service;
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        GameLevelManagerRegistered(level);
    else
        AGame::AddOnServiceCallback<IGameLevelManager>(
            AGame::ServiceCallback<IGameLevelManager>::Bind(this, &Player::GameLevelManagerRegistered));
}

void Player::GameLevelManagerRegistered(IGameLevelManager* service) {
    if (service == nullptr || _gameLevelManager != nullptr) return;
    _gameLevelManager = service;
    Setup();
}

// Uses both services without a check, so it must not run before both are stored.
void Player::Setup() {
    _setUp = true;
    _maxHealth = _runDataManager->PlayerMaxHealth();
    _currentHealth = _runDataManager->PlayerHealth();
    UpdateHealthBar();
    if (_gameLevelManager->Player() == nullptr) _gameLevelManager->SetPlayer(this);
    if (EventAggregator* events = Game::EventAggregator()) {
        events->Register<EventOnExperienceChanged>(ExperienceHandler::Bind(this, &Player::UpdateLvlProgress));
        // Set only when there was an aggregator to register with, so that RemoveExperienceListener
        // knows whether there is anything to take back.
        _listensToExperience = true;
    }
    _playerController = GetSceneObject()->GetComponent<PlayerController>();
    quarnis::Weapon* weapon = MainWeapon();
    // Without a weapon the spawn effect and the movement modifier below are left out too.
    if (weapon == nullptr) return;
    weapon->SetupWeapon(StatValue(&PlayerAttributesStatic::Damage, 0.0f));
    if (_runDataManager->NextRoomNumber() == 1)
        if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) effects->PlaySpawnEffect();
    ChangeMovementMultiplier(1.0f);
}

void Player::Start() {
    UpdateExperienceBar();
    StartRoutine(AttackRoutine());
    StartRoutine(DoorCheck());
}

void Player::OnDestroy() {
    RemoveExperienceListener();
    APlayer::OnDestroy();
}

void Player::RemoveExperienceListener() {
    if (!_listensToExperience) return;
    // Cleared first, so a second call does nothing. The binding below is built anew from the same
    // object and method to name the handler registered in Setup.
    _listensToExperience = false;
    if (EventAggregator* events = Game::EventAggregator())
        events->Unregister<EventOnExperienceChanged>(ExperienceHandler::Bind(this, &Player::UpdateLvlProgress));
}

// Asks the level a single time, DoorCheckDelay seconds after the start, whether it is already
// completed.
engine::Routine Player::DoorCheck() {
    const engine::Seconds wait{DoorCheckDelay};
    co_await wait;
    if (_gameLevelManager != nullptr) _gameLevelManager->TryIfLevelCompleted();
}

// ---- Health ----

float Player::MaxHealth() const { return _runDataManager != nullptr ? _runDataManager->PlayerMaxHealth() : _maxHealth; }

// Lowering the maximum takes the current health down with it: at 80 of 100, a new maximum of 60
// gives 60 of 60. Raising it leaves the current health alone.
void Player::SetMaxHealth(float value) {
    if (value < _currentHealth) SetCurrentHealth(value);
    _maxHealth = value;
    if (_runDataManager != nullptr) _runDataManager->SetPlayerMaxHealth(value);
    UpdateHealthBar();
}

void Player::SetCurrentHealth(float value) {
    value = std::min(value, MaxHealth());
    // Must come before the assignment, because it compares the new health with the old; afterwards
    // the two would be equal and the last chance would never return.
    RestoreLastChance(value);
    _currentHealth = value;
    if (_runDataManager != nullptr) _runDataManager->SetPlayerHealth(value);
    UpdateHealthBar();
}

// Only a gain that ends above a quarter of the maximum restores the last chance: with a maximum of
// 100, healing from 1 to 26 does, from 1 to 25 does not.
void Player::RestoreLastChance(float newHealth) {
    if (newHealth > _currentHealth && newHealth > MaxHealth() * 0.25f) _canUseLastChance = true;
}

float Player::CurrentBonusHealth() const {
    return _runDataManager != nullptr ? _runDataManager->PlayerBonusHealth() : 0.0f;
}

void Player::SetCurrentBonusHealth(float value) {
    if (_runDataManager == nullptr) return;
    _runDataManager->SetPlayerBonusHealth(value);
    UpdateHealthBar();
}

// The limit of half the maximum health applies to each call, not to the total: with a maximum of
// 100, an amount of 80 adds 50, and a second call adds to that.
void Player::AddTemporaryHP(int amount) {
    SetCurrentBonusHealth(CurrentBonusHealth() + std::min(static_cast<float>(amount), MaxHealth() * 0.5f));
}

void Player::UpdateHealthBar() {
    if (quarnis::HealthBar* bar = healthBar.Get()) bar->UpdateBar(MaxHealth(), CurrentHealth(), CurrentBonusHealth());
}

bool Player::Heal(int hp) {
    const bool full = APlayer::Heal(hp);
    // Judged by the amount asked for, not by the health gained: with a maximum of 100, 11 plays
    // the effect and 10 does not.
    if (static_cast<float>(hp) > MaxHealth() / 10.0f)
        if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) effects->PlayHealEffect();
    return full;
}

bool Player::HealPercentage(float percentage) { return APlayer::HealPercentage(percentage); }

void Player::BoostHP(int hp) { APlayer::BoostHP(hp); }

// The stored record is brought up to date at each call, so a change of the dodge stat counts from
// the next query on.
quarnis::DefenseInfo Player::DefenseInfo() const {
    defenseInfo.SetPerformKnockback(false);
    defenseInfo.SetDodgeChance(StatValue(&PlayerAttributesStatic::DodgeChance, 0.0f));
    return defenseInfo;
}

engine::Vector3 Player::DamageNumberPosition() const {
    return GetTransform()->Position() + engine::Vector3::Up() * 1.2f;
}

// Turns a factor into a percentage modifier: 1.0 gives 0, 1.5 gives 50 and 0.5 gives -50. The
// fixed key marks the modifier as the movement controller's.
void Player::ChangeMovementMultiplier(float multiplier) {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (stats && stats->MoveSpeed())
        stats->MoveSpeed()->SetModifier("PlayerController", multiplier * 100.0f - 100.0f,
                                        FloatAttributeModifierType::Percentage);
}

// ---- Damage intake ----

bool Player::TakeDamage(DamageInfo& damageInfo) {
    // A hit that is turned away here leaves no trace: no damage count, signal, number or sound. A
    // hit at the exact end time already counts.
    if (timeWhenInvulnerabilityEnds > engine::Time::TimeSinceStart()) return false;
    return TakeDamageIgnoringInvulnerability(damageInfo);
}

bool Player::TakeDamageIgnoringInvulnerability(DamageInfo& damageInfo) {
    const float damage = damageInfo.Damage();
    // Halves go to the even number.
    const float rounded = std::nearbyint(damage);
    if (_runDataManager != nullptr)
        _runDataManager->SetPlayerDamageTaken(_runDataManager->PlayerDamageTaken() + static_cast<int>(rounded));
    // Sent before any health changes, so listeners that read the player's health see it as it was
    // before the hit.
    if (_gameLevelManager != nullptr) _gameLevelManager->PlayerTookDamage().Dispatch(damageInfo);

    const float bonus = CurrentBonusHealth();
    // Decided before the bonus is spent, so a player with 1 health and some bonus left still
    // qualifies. With 1 health and no bonus, the next deadly hit kills.
    const bool lastChance = (CurrentHealth() > 1.0f || bonus > 0.0f) && _canUseLastChance;
    const float rest = std::max(damage - bonus, 0.0f);
    // The bonus absorbs first: with a bonus of 10, a hit of 50 leaves a rest of 40 and no bonus,
    // while a hit of 4 leaves no rest and a bonus of 6.
    SetCurrentBonusHealth(bonus - std::min(damage, bonus));
    // A rest equal to the health is deadly. With health 30 and rest 40, an available last chance
    // leaves 1 health and is then used up; without it the health falls to 0.
    if (rest >= CurrentHealth()) {
        if (lastChance) {
            SetCurrentHealth(1.0f);
            _canUseLastChance = false;
        } else {
            SetCurrentHealth(0.0f);
        }
    } else {
        SetCurrentHealth(CurrentHealth() - rest);
        const float fullHit =
            _gameLevelManager != nullptr ? _gameLevelManager->PlayerInvincibilityTimeWhenHitOneHundredPercent() : 1.0f;
        const float max = MaxHealth();
        // Protection lasts in proportion to the share of maximum health lost: a rest of 25 out of
        // 100, at 1 second for a full hit, gives 0.25 seconds. Damage absorbed by the bonus earns
        // no time, and the check avoids dividing by a maximum of 0.
        if (max > 0.0f) AddInvulnerabilityTime(rest / max * fullHit, false);
    }
    if (rounded >= 1.0f) ShowNumber(static_cast<int>(rounded), DamageNumberColor);
    // Once per hit that is not ignored.
    PlaySound(&SoundModel::PlayerHurt);

    // _isDead lets one deadly hit through until a revive clears it, so further hits neither make
    // another offer nor run Die again. The result is true for that hit alone, even when the player
    // is revived.
    if (CurrentHealth() <= 0.0f && !_isDead) {
        SetCurrentHealth(0.0f);
        _isDead = true;
        if (ReviveAvailable())
            OfferRevive();
        else
            Die();
        return true;
    }
    return false;
}

// ---- Invulnerability ----

void Player::AddInvulnerabilityTime(float seconds, bool withEffect) {
    const float now = engine::Time::TimeSinceStart();
    // Periods overlap instead of adding up: at time 10 with protection until 12, another second
    // changes nothing, while 3 seconds extend it to 13. The end times alone protect the player;
    // the routine only drives the effect.
    timeWhenInvulnerabilityEnds = std::max(timeWhenInvulnerabilityEnds, now + seconds);
    if (withEffect) timeWhenInvulnerabilityEffectEnds = std::max(timeWhenInvulnerabilityEffectEnds, now + seconds);
    if (!_invulnerabilityRunning && IsActiveAndEnabled()) {
        // Set before the start, so that a routine that ends in its first step can still clear it.
        // That happens when there is no effect time left to show.
        _invulnerabilityRunning = true;
        InvulnerabilityCoroutine = StartRoutine(InvulnerabilityRoutine());
    }
}

engine::Routine Player::InvulnerabilityRoutine() {
    while (true) {
        quarnis::PlayerEffectsController* effects = PlayerEffectsController();
        // The end time is read anew each frame, so a period added meanwhile prolongs the running
        // routine, and no second one is needed.
        if (timeWhenInvulnerabilityEffectEnds > engine::Time::TimeSinceStart()) {
            if (effects != nullptr) effects->ToggleInvincibilityEffect(true);
        } else {
            if (effects != nullptr) effects->ToggleInvincibilityEffect(false);
            _invulnerabilityRunning = false;
            co_return;
        }
        const engine::NextFrame next;
        co_await next;
    }
}

// Ends the routine and its effect but leaves the end times as they are. The effect is switched off
// here because a stopped routine no longer reaches its own switch.
void Player::StopInvulnerability() {
    if (_invulnerabilityRunning) StopRoutine(InvulnerabilityCoroutine);
    _invulnerabilityRunning = false;
    if (quarnis::PlayerEffectsController* effects = PlayerEffectsController())
        effects->ToggleInvincibilityEffect(false);
}

// ---- Revive and death ----

int Player::NumRevivesRemaining() const {
    return _runDataManager != nullptr ? _runDataManager->NumRevivesRemaining() : 0;
}

void Player::SetNumRevivesRemaining(int value) {
    if (_runDataManager != nullptr) _runDataManager->SetNumRevivesRemaining(value);
}

void Player::OfferRevive() {
    // The revive is spent when the offer is made, whatever the answer.
    SetNumRevivesRemaining(NumRevivesRemaining() - 1);
    // Time stands still during the offer. Each path from here has to end in ReviveWindowClosed,
    // which starts it again.
    engine::Time::SetTimeScale(0.0f);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    std::shared_ptr<WindowDetail> opened;
    if (windows != nullptr && provider && _runDataManager != nullptr && _gameLevelManager != nullptr) {
        ReviveOfferContext context(_runDataManager->CurrentRoomNumber(), _gameLevelManager->LevelCount(),
                                   _gameLevelManager->CurrentWorldSaveId());
        opened = windows->OpenWindowOnRoot(provider->Revive(), ObjectValue::Of(std::move(context)),
                                           WindowDetail::ClosedCallback::Bind(this, &Player::ReviveWindowClosed));
    }
    // A window that could not open never answers: the offer counts as declined.
    if (!opened) ReviveWindowClosed(nullptr);
}

void Player::ReviveWindowClosed(const std::shared_ptr<WindowReturnData>& result) {
    ReviveWindowResult answer;
    // Only a result of the right type that says so revives; a null result, another type or a
    // refusal leads to Die.
    if (result && result->TryCastResult(answer) && answer.Revived)
        Revive();
    else
        Die();
    engine::Time::SetTimeScale(1.0f);
}

void Player::Revive() {
    PlaySound(&SoundModel::QuarnisBorn);
    if (AppDataSO* app = SaveData::AppData()) app->Save();
    _isDead = false;
    // Rounded up, because Heal takes whole points: a maximum of 100.5 asks for 101, where cutting
    // it off would leave the player short of full health.
    Heal(static_cast<int>(std::ceil(MaxHealth())));
    if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) effects->PlayRessurectionEffect();
    // Given with the effect, so the player can see the protection, unlike the time earned by a
    // hit.
    AddInvulnerabilityTime(ReviveInvulnerability, true);
}

void Player::Die() {
    StopInvulnerability();
    PlaySound(&SoundModel::PlayerDeath);
    if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) effects->PlayDieEffect();
    // Listeners learn of the death here, before the animation starts; the run itself ends later,
    // in DeathRoutine.
    if (_gameLevelManager != nullptr) _gameLevelManager->PlayerDied().Dispatch();
    HideHealthBar();
    AnimUnitDie();
    if (PlayerController* controller = _playerController.Get()) {
        controller->SetEnabledControls(false);
        controller->SetRotationSpeed(0.0f);
    }
    if (IsActiveAndEnabled()) StartRoutine(DeathRoutine());
}

engine::Routine Player::DeathRoutine() {
    // Waits for the length of the death clip, so that it can play before the run ends.
    const engine::Seconds clip{BaseAnimationLength("Player_Death")};
    co_await clip;
    if (_gameLevelManager == nullptr) co_return;
    // The level lets go of the player before the run is finished.
    _gameLevelManager->SetPlayer(nullptr);
    const AppDataSO* app = SaveData::AppData();
    // Missing app data counts as a tutorial not yet completed.
    if (app != nullptr && app->TutorialCompleted())
        _gameLevelManager->FinishRun(RunResultType::Died);
    else
        _gameLevelManager->DeathInTutorial();
}

// ---- Experience ----

float Player::CurrentExperience() const {
    return _runDataManager != nullptr ? _runDataManager->PlayerCurrentExperience() : 0.0f;
}

// Takes the new total, not a gain. The total is stored first, because TryLevelUp works on the
// stored value, and the bar is updated last to show what is left after any level-ups.
void Player::SetCurrentExperience(float value) {
    if (_runDataManager == nullptr || _gameLevelManager == nullptr || _gameLevelManager->DisableExperienceGain())
        return;
    _runDataManager->SetPlayerCurrentExperience(value);
    TryLevelUp();
    UpdateExperienceBar();
}

void Player::TryLevelUp() {
    IRunDataManager* run = _runDataManager;
    if (run == nullptr || run->CurrentGameModeType() != GameModeType::Classic) return;
    // One gain can bring several levels. With 250 experience, a threshold of 100 and, say, a
    // ThresholdMultiplier of 1.5, the first pass leaves 150 against 150 and the second 0 against
    // 225. The level limit also ends the loop.
    while (run->PlayerCurrentExperience() >= run->PlayerLevelUpThreshold() &&
           run->PlayerLevel() <= MaxPlayerLevel - 1) {
        // The old threshold has to be paid before the next line raises it.
        run->SetPlayerCurrentExperience(run->PlayerCurrentExperience() - run->PlayerLevelUpThreshold());
        run->SetPlayerLevelUpThreshold(run->PlayerLevelUpThreshold() * ThresholdMultiplier);
        run->SetPlayerLevel(run->PlayerLevel() + 1);
        const float levelUpHeal = StatValue(&PlayerAttributesStatic::LevelUpHeal, 0.0f);
        const float recovery = StatValue(&PlayerAttributesStatic::HealthRecovery, 0.0f);
        // The recovery stat is a percentage on top: a heal of 20 with a recovery of 50 gives 30.
        // Fractions are cut off.
        Heal(static_cast<int>(levelUpHeal + recovery / 100.0f * levelUpHeal));
        if (_gameLevelManager != nullptr) _gameLevelManager->PlayerLevelUp().Dispatch();
        // Stays set through the wait and the effect until the window closes or fails to open.
        _isGoingToLevelUp = true;
        if (_gameLevelManager != nullptr) _gameLevelManager->RemoveAllProjectiles();
        // Started once per level gained, so two levels at once ask for two windows.
        if (IsActiveAndEnabled()) StartRoutine(LevelUpWindowRoutine());
    }
}

engine::Routine Player::LevelUpWindowRoutine() {
    const engine::EndOfFrame endOfFrame;
    co_await endOfFrame;
    // The level-up sound, effect and window hold back while the loot camera runs.
    while (_gameLevelManager != nullptr && _gameLevelManager->IsLootCameraRunning()) {
        const engine::NextFrame next;
        co_await next;
    }
    PlaySound(&SoundModel::PlayerLevelUp);
    float duration = 0.0f;
    if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) {
        effects->PlayLevelUpEffect();
        duration = effects->LevelUpEffectDuration();
    }
    const engine::Seconds effect{duration};
    co_await effect;
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    std::shared_ptr<WindowDetail> opened;
    if (windows != nullptr && provider)
        opened = windows->OpenWindowOnRoot(provider->LevelUp(), ObjectValue(),
                                           WindowDetail::ClosedCallback::Bind(this, &Player::LevelUpWindowClosed));
    // A window that did not open never calls LevelUpWindowClosed, so the mark is cleared here
    // instead.
    if (!opened) _isGoingToLevelUp = false;
}

void Player::LevelUpWindowClosed(const std::shared_ptr<WindowReturnData>&) { _isGoingToLevelUp = false; }

// Sends the progress as an event instead of writing to the bar; the player hears it too and passes
// it to its own bar in UpdateLvlProgress.
void Player::UpdateExperienceBar() {
    EventAggregator* events = Game::EventAggregator();
    if (events == nullptr || _runDataManager == nullptr) return;
    const float threshold = _runDataManager->PlayerLevelUpThreshold();
    const int level = _runDataManager->PlayerLevel();
    // The last level shows a full bar.
    const float current = level < MaxPlayerLevel ? _runDataManager->PlayerCurrentExperience() : threshold;
    EventOnExperienceChanged changed(threshold, current, level);
    events->Trigger(changed);
}

void Player::UpdateLvlProgress(EventOnExperienceChanged& event) {
    if (quarnis::HealthBar* bar = healthBar.Get()) bar->UpdateLvlProgress(event);
}

// ---- Target and state ----

Enemy* Player::CurrentEnemyTarget() const { return dynamic_cast<Enemy*>(CurrentTarget()); }

void Player::SetCurrentEnemyTarget(Enemy* enemy) { SetCurrentTarget(enemy); }

Enemy* Player::UpdateEnemyTarget() {
    Enemy* target = CurrentEnemyTarget();
    // A target that is still valid is kept even if another enemy is now closer, so the aim does
    // not jump between enemies.
    if (target != nullptr && target->Ready() && !target->IsDead() && target->CanBeTargeted()) return target;
    // Takes the selection mark off the old target before a new one is sought, so that two enemies
    // are not marked at once.
    ResetTargetedEnemy();
    target = _gameLevelManager != nullptr ? _gameLevelManager->FindClosestPreferablyVisibleEnemyToPlayer() : nullptr;
    SetCurrentEnemyTarget(target);
    if (target != nullptr) target->SetSelected(true);
    return target;
}

void Player::ResetTargetedEnemy() {
    if (Enemy* target = CurrentEnemyTarget()) target->SetSelected(false);
    SetCurrentTarget(nullptr);
}

void Player::ChangeState(PlayerState state) {
    if (state == _state) return;
    // Stored before the animator is looked for, so AttackRoutine follows the state even without an
    // animator.
    _state = state;
    // Clears the old state's flag, as the switch below only sets flags and does not clear them.
    ResetBoolsInAnimator();
    engine::Animator* animator = AvatarAnimator();
    if (animator == nullptr) return;
    switch (state) {
    case PlayerState::Idle: animator->SetBool(Idle, true); break;
    case PlayerState::Move: animator->SetBool(Move, true); break;
    case PlayerState::Attack: animator->SetBool(Shoot, true); break;
    case PlayerState::Dead: animator->SetBool(Dead, true); break;
    }
}

quarnis::PlayerEffectsController* Player::PlayerEffectsController() const { return _playerEffectsController.Get(); }

// ---- Attack routine ----

engine::Routine Player::AttackRoutine() {
    const engine::Seconds startDelay{_gameLevelManager != nullptr ? _gameLevelManager->StartGameDelay() : 1.0f};
    co_await startDelay;
    SetReady(true);
    while (true) {
        quarnis::Weapon* weapon = MainWeapon();
        // Losing readiness ends the routine for good, whereas death or another state only pauses
        // it, and it looks again each frame.
        if (!Ready()) {
            if (weapon != nullptr) weapon->StopAttack();
            co_return;
        }
        if (_isDead || _state != PlayerState::Attack) {
            if (weapon != nullptr) weapon->StopAttack();
            const engine::NextFrame next;
            co_await next;
            continue;
        }
        // Without a target no shot is fired, but the interval below is still waited out before the
        // next look.
        if (Enemy* target = CurrentEnemyTarget(); target != nullptr && weapon != nullptr) {
            if (quarnis::PlayerEffectsController* effects = PlayerEffectsController()) effects->PlayPlayerShoot();
            weapon->Attack(target->GetTransform()->Position());
        }
        while (weapon != nullptr && weapon->IsAttacking()) {
            // Leaving the attack state breaks off the attack under way; the loop still waits until
            // the weapon reports that it has stopped.
            if (_state != PlayerState::Attack) weapon->StopAttack();
            const engine::NextFrame next;
            co_await next;
        }
        const float attackSpeed = StatValue(&PlayerAttributesStatic::AttackSpeed, 100.0f);
        const float between = _gameLevelManager != nullptr ? _gameLevelManager->TimeBetweenShots() : 0.5f;
        // Attack speed is a percentage: 0.5 seconds between shots at 200 gives 0.25 seconds, at 50
        // a full second. The stat is read after each attack, so a change takes effect with the
        // next wait.
        const float interval = between / (attackSpeed / 100.0f);
        if (engine::Animator* animator = AvatarAnimator()) animator->SetFloat(DefSpeedMultiplier, interval);
        const engine::Seconds wait{interval};
        co_await wait;
    }
}

} // namespace quarnis
