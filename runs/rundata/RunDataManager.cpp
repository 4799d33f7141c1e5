/*
 * Keeps the live values of a run and copies them into the run snapshot at two moments. The rewards
 * list, game mode and start count go in when a run starts; progress such as health, level, room
 * number and skills goes in at the end of a level, through the write that the setters queue.
 * InitializeNewRun fills in starting values, while LoadSavedData restores a run from the snapshot
 * and rebuilds its reward total. DoesExistSavePoint judges the snapshot alone, not the live
 * values.
 */
#include "runs/rundata/RunDataManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"

#include "combat/units/PlayerAttributesStatic.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "runs/run/GameLevelManager.h"
#include "runs/skills/SkillManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <utility>

namespace quarnis {

// Registers the type under its engine name, with IHasLoadingRoutine listed beside its script base.
ENGINE_REGISTER_TYPE(RunDataManager, "Quarnis.RunDataManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

namespace {

using Action = GameLevelManager::Action;

// Falls back to 0 with a warning when the attribute is missing, so a new run still gets
// initialized.
float PlayerHealthAttribute() {
    std::shared_ptr<PlayerAttributesStatic> attributes;
    if (GlobalData::TryGet(attributes) && attributes && attributes->health) return attributes->health->CurrentValue();
    engine::Log::Warning("[RunDataManager] No player health attribute; the run starts with 0 health");
    return 0.0f;
}

} // namespace

engine::Routine RunDataManager::ServiceLoadingRoutine() {
    LoadPersistentData();
    // Without a run service no listener is added, and the run-start values are then not copied by
    // this route.
    if (auto* levels = Service<GameLevelManager>())
        levels->RunStarted().AddListener(Action::Bind(this, &RunDataManager::OnRunStartSave));
    co_return;
}

void RunDataManager::OnDestroy() {
    // The binding must match the one added in ServiceLoadingRoutine, or the run service would keep
    // calling a destroyed manager.
    if (auto* levels = Service<GameLevelManager>())
        levels->RunStarted().RemoveListener(Action::Bind(this, &RunDataManager::OnRunStartSave));
    ALoadableServiceManager<RunDataManager>::OnDestroy();
}

void RunDataManager::LoadPersistentData() { _runStartCount = SaveData::CurrentRunData()->RunStartCount(); }

void RunDataManager::SetSavedSkills(std::vector<SaveSkillData> value) {
    _savedSkills = std::move(value);
    TrySaveOnLevelEnd();
}

std::shared_ptr<IRewardInstance> RunDataManager::CurrentRoomReward() const {
    // The list counts from 0: next room number 3 reads slot 2, while 0 gives index -1 and so no
    // reward.
    const int index = _nextRoomNumber - 1;
    if (!_generatedRewardsForRun || index < 0 || static_cast<std::size_t>(index) >= _generatedRewardsForRun->size())
        return nullptr;
    return (*_generatedRewardsForRun)[static_cast<std::size_t>(index)];
}

void RunDataManager::TrySaveOnLevelEnd() {
    if (auto* levels = Service<GameLevelManager>())
        levels->DoOnEndOfLevel(Action::Bind(this, &RunDataManager::OnLevelEndSave));
}

void RunDataManager::OnLevelEndSave() {
    RunDataSO* snapshot = SaveData::CurrentRunData();
    // Skills come from the skill manager, not from _savedSkills; without that manager the snapshot
    // keeps the skills it had.
    if (const auto* skills = Service<SkillManager>()) snapshot->SetSavedSkills(skills->GetSkillsData());
    snapshot->SetPlayerLevel(_playerLevel);
    snapshot->SetDamageTaken(_playerDamageTaken);
    snapshot->SetPlayerBonusHealth(_playerBonusHealth);
    snapshot->SetPlayerMaxHealth(_playerMaxHealth);
    snapshot->SetPlayerHealth(_playerHealth);
    snapshot->SetPlayerExperience(_playerCurrentExperience);
    // Stored one lower than the live value: a live 5 is saved as 4, and LoadSavedData takes that 4
    // as it stands.
    snapshot->SetNextRoomNumber(_nextRoomNumber - 1);
    snapshot->SetNumRevivesRemaining(_numRevivesRemaining);
    snapshot->SetSacrificeTaken(_sacrificeTaken);
    snapshot->SetReviveOption(_reviveOption);
    snapshot->SetWheelSpin(_wheelSpin);
    snapshot->SetBonusWheelSpin(_bonusWheelSpin);
    snapshot->SetSaveAvailable(_saveAvailable);
}

void RunDataManager::OnRunStartSave() {
    RunDataSO* snapshot = SaveData::CurrentRunData();
    snapshot->SetGeneratedRewardsForRun(_generatedRewardsForRun);
    snapshot->SetCurrentGameModeType(_currentGameModeType);
    snapshot->SetRunStartCount(_runStartCount);
}

void RunDataManager::InitializeNewRun() {
    const auto* levels = Service<GameLevelManager>();
    // Back to the base threshold, because LoadSavedData multiplies whatever value is held here.
    PlayerLevelUpThresholdExperience = levels != nullptr ? levels->playerLevelUpThresholdExperience : 0.0f;
    SetNextRoomNumber(0);
    RunRewards = std::make_shared<MultiRewardInstance>();
    SetNumRevivesRemaining(1);
    SetReviveOption(ReviveOpt::No);
    DoubleCoins = false;
    SetSacrificeTaken(0);
    SetWheelSpin(0);
    SetBonusWheelSpin(0);
    SetPlayerLevel(1);
    SetPlayerDamageTaken(0);
    SetPlayerBonusHealth(0);
    SetPlayerCurrentExperience(0);
    const float health = PlayerHealthAttribute();
    SetPlayerMaxHealth(health);
    SetPlayerBaseMaxHealth(health);
    SetPlayerHealth(health);
}

// Expects the base level-up threshold to be in place already, as InitializeNewRun leaves it.
// Restored rewards are added to RunRewards, so a total that already holds some would count them
// twice.
void RunDataManager::LoadSavedData() {
    const RunDataSO* snapshot = SaveData::CurrentRunData();
    SetNumRevivesRemaining(snapshot->NumRevivesRemaining());
    SetPlayerMaxHealth(snapshot->PlayerMaxHealth());
    SetPlayerHealth(snapshot->PlayerHealth());
    SetNextRoomNumber(snapshot->NextRoomNumber());
    SetPlayerCurrentExperience(snapshot->PlayerExperience());
    const int level = snapshot->PlayerLevel();
    SetPlayerLevel(level);
    // One 10% step per level above the first: at level 3 a base of 100 grows twice, to about 121.
    for (int i = 1; i < level; ++i) PlayerLevelUpThresholdExperience *= 1.1f;

    _generatedRewardsForRun = snapshot->GeneratedRewardsForRun();
    // Only slots that exist: a list shorter than the room number is never read past its end.
    const std::size_t slots = _generatedRewardsForRun ? _generatedRewardsForRun->size() : 0;
    // Rebuilds the total from the rooms before the restored number: 4 adds slots 0 to 3, skipping
    // empty ones.
    for (int i = 0; i < _nextRoomNumber; ++i) {
        if (!RunRewards) RunRewards = std::make_shared<MultiRewardInstance>();
        if (static_cast<std::size_t>(i) >= slots) break;
        const std::shared_ptr<IRewardInstance>& reward = (*_generatedRewardsForRun)[static_cast<std::size_t>(i)];
        if (reward) CurrencyRewardsExtensionMethods::SimplifyAndAdd(*RunRewards, reward);
    }
    if (auto* skills = Service<SkillManager>()) skills->LoadSkills(snapshot->SavedSkills());

    SetPlayerDamageTaken(snapshot->DamageTaken());
    SetPlayerBonusHealth(snapshot->PlayerBonusHealth());
    SetSacrificeTaken(snapshot->SacrificeTaken());
    SetReviveOption(snapshot->ReviveOption());
    SetWheelSpin(snapshot->WheelSpin());
    SetBonusWheelSpin(snapshot->BonusWheelSpin());
}

bool RunDataManager::DoesExistSavePoint() const {
    const RunDataSO* snapshot = SaveData::CurrentRunData();
    const auto& rewards = snapshot->GeneratedRewardsForRun();
    // Either generated rewards or saved skills are enough to count as a run.
    const bool holdsRun = (rewards && !rewards->empty()) || !snapshot->SavedSkills().empty();
    // The saved number must be at least 2, which the end-of-level write produces from a live
    // number of 3 or more.
    return holdsRun && snapshot->NextRoomNumber() - 1 > 0 && snapshot->SaveAvailable() &&
           snapshot->PlayerHealth() > 0 && snapshot->PlayerMaxHealth() > 0;
}

// Clears only the flag; the other snapshot values stay, but DoesExistSavePoint now answers false.
void RunDataManager::EraseSave() { SaveData::CurrentRunData()->SetSaveAvailable(false); }

void RunDataManager::AddResourcesToTotal(const std::shared_ptr<IRewardInstance>& reward) {
    // A reward that arrives before RunRewards exists is dropped.
    if (reward && RunRewards) CurrencyRewardsExtensionMethods::SimplifyAndAdd(*RunRewards, reward);
}

} // namespace quarnis
