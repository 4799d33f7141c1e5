#pragma once
// The run's state for the run service, the player character and the menus, and its copy into the run
// snapshot (RunDataSO) from which an interrupted run resumes. The copy is taken when a level ends, not
// at every change: each setter of the snapshot's values asks the run service, once per level, to run
// the end-of-level write. It is found under its own type and, for the player character, under the
// combat side's run-state interface.

#include "persistence/savedata/GameModeType.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveSkillData.h"
#include "persistence/savedata/StageConfig.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include "combat/units/IRunDataManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnis {

class RunDataManager : public ALoadableServiceManagerAs<RunDataManager, IRunDataManager> {
public:
    using ReviveOpt = RunDataSO::ReviveOpt;
    using RewardList = RunDataSO::RewardList;

    // ---- Values written by the end-of-level write; each setter queues it ----
    float PlayerHealth() const override { return _playerHealth; }
    void SetPlayerHealth(float value) override { Store(_playerHealth, value); }
    float PlayerMaxHealth() const override { return _playerMaxHealth; }
    void SetPlayerMaxHealth(float value) override { Store(_playerMaxHealth, value); }
    float PlayerBaseMaxHealth() const { return _playerBaseMaxHealth; }
    void SetPlayerBaseMaxHealth(float value) { Store(_playerBaseMaxHealth, value); }
    float PlayerBonusHealth() const override { return _playerBonusHealth; }
    void SetPlayerBonusHealth(float value) override { Store(_playerBonusHealth, value); }
    float PlayerCurrentExperience() const override { return _playerCurrentExperience; }
    void SetPlayerCurrentExperience(float value) override { Store(_playerCurrentExperience, value); }
    int PlayerDamageTaken() const override { return _playerDamageTaken; }
    void SetPlayerDamageTaken(int value) override { Store(_playerDamageTaken, value); }
    int PlayerLevel() const override { return _playerLevel; }
    void SetPlayerLevel(int value) override { Store(_playerLevel, value); }
    int NextRoomNumber() const override { return _nextRoomNumber; }
    void SetNextRoomNumber(int value) { Store(_nextRoomNumber, value); }
    int NumRevivesRemaining() const override { return _numRevivesRemaining; }
    void SetNumRevivesRemaining(int value) override { Store(_numRevivesRemaining, value); }
    int SacrificeTaken() const { return _sacrificeTaken; }
    void SetSacrificeTaken(int value) { Store(_sacrificeTaken, value); }
    ReviveOpt ReviveOption() const { return _reviveOption; }
    void SetReviveOption(ReviveOpt value) { Store(_reviveOption, value); }
    int WheelSpin() const { return _wheelSpin; }
    void SetWheelSpin(int value) { Store(_wheelSpin, value); }
    int BonusWheelSpin() const { return _bonusWheelSpin; }
    void SetBonusWheelSpin(int value) { Store(_bonusWheelSpin, value); }
    const std::vector<SaveSkillData>& SavedSkills() const { return _savedSkills; }
    void SetSavedSkills(std::vector<SaveSkillData> value);
    bool SaveAvailable() const { return _saveAvailable; }
    void SetSaveAvailable(bool value) { Store(_saveAvailable, value); }

    // ---- Plain values ----
    GameModeType CurrentGameModeType() const override { return _currentGameModeType; }
    void SetCurrentGameModeType(GameModeType value) { _currentGameModeType = value; }
    // One slot per room of the run, made when the run starts; shared with the snapshot.
    const std::shared_ptr<RewardList>& GeneratedRewardsForRun() const { return _generatedRewardsForRun; }
    void SetGeneratedRewardsForRun(std::shared_ptr<RewardList> value) { _generatedRewardsForRun = std::move(value); }
    int RunStartCount() const { return _runStartCount; }
    void SetRunStartCount(int value) { _runStartCount = value; }

    float PlayerLevelUpThresholdExperience = 0;
    float PlayerLevelUpThreshold() const override { return PlayerLevelUpThresholdExperience; }
    void SetPlayerLevelUpThreshold(float value) override { PlayerLevelUpThresholdExperience = value; }
    std::shared_ptr<MultiRewardInstance> RunRewards;
    bool DoubleCoins = false;
    std::int64_t TutorialTime = 0;
    StageConfig LastStageConfig;
    int CurrentSegmentNumber = 0;
    int CompletedSegmentsCount = 0;

    int CurrentRoomNumber() const override { return _nextRoomNumber - 1; }
    // None when the index is outside the list.
    std::shared_ptr<IRewardInstance> CurrentRoomReward() const;

    // Hands the end-of-level write to the run service, which queues it once.
    void TrySaveOnLevelEnd();
    void OnLevelEndSave();
    void OnRunStartSave();
    void InitializeNewRun();
    void LoadSavedData();
    bool DoesExistSavePoint() const;
    void EraseSave();
    void AddResourcesToTotal(const std::shared_ptr<IRewardInstance>& reward);

    template <class V>
    void Fields(V&) {}

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    template <class F, class T>
    void Store(F& field, const T& value) {
        field = value;
        TrySaveOnLevelEnd();
    }
    void LoadPersistentData();

    float _playerHealth = 0;
    float _playerMaxHealth = 0;
    float _playerBaseMaxHealth = 0;
    float _playerBonusHealth = 0;
    float _playerCurrentExperience = 0;
    int _playerDamageTaken = 0;
    int _playerLevel = 0;
    int _nextRoomNumber = 0;
    int _numRevivesRemaining = 0;
    int _sacrificeTaken = 0;
    ReviveOpt _reviveOption = ReviveOpt::No;
    int _wheelSpin = 0;
    int _bonusWheelSpin = 0;
    std::vector<SaveSkillData> _savedSkills;
    bool _saveAvailable = false;
    GameModeType _currentGameModeType = GameModeType::None;
    std::shared_ptr<RewardList> _generatedRewardsForRun;
    int _runStartCount = 0;
};

} // namespace quarnis
