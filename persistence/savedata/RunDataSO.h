/*
 * Holds a run's state in memory and names the members under which it is saved. Most changes pass
 * through one private helper that stores the value and then asks for a write, so callers need not
 * save by themselves. Starting values come from WriteDefaults, and JsonMembers ties fields to
 * their names in the file. The reward list is shared with the run rather than copied, and two
 * reward records are carried as raw JSON text.
 */
#pragma once
// The save object of the "rundata" storage: the snapshot of a run from which an interrupted run
// resumes. Written at the end of a level and at the start of a run; every setter marks it dirty for the
// end of the frame except PlayerExperience (within a second) and the two room counters without a flag.

#include "persistence/savedata/GameModeType.h"
#include "persistence/savedata/SaveSkillData.h"
#include "persistence/savedata/StageConfig.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/KeptJson.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

// A new saved value needs a field, a line in WriteDefaults and a line in JsonMembers; without the
// last it does not reach the file.
class RunDataSO : public AJsonSaveObjectDirty {
public:
    // The explicit numbers keep each option's value the same if the names are reordered.
    enum class ReviveOpt { No = 0, Gems = 1, AdWatched = 2 };
    using RewardList = std::vector<std::shared_ptr<IRewardInstance>>;

    // Sets the fields back to those of a fresh snapshot, with no run to resume; it does not mark
    // the object dirty itself.
    void WriteDefaults() override;

    float PlayerHealth() const { return _playerHealth; }
    // Nothing when the value is unchanged.
    void SetPlayerHealth(float value);
    float PlayerMaxHealth() const { return _playerMaxHealth; }
    void SetPlayerMaxHealth(float value) { Set(_playerMaxHealth, value); }
    float PlayerBaseMaxHealth() const { return _playerBaseMaxHealth; }
    void SetPlayerBaseMaxHealth(float value) { Set(_playerBaseMaxHealth, value); }
    float PlayerBonusHealth() const { return _playerBonusHealth; }
    void SetPlayerBonusHealth(float value) { Set(_playerBonusHealth, value); }
    float PlayerExperience() const { return _playerExperience; }
    void SetPlayerExperience(float value) { Set(_playerExperience, value, DirtyFlag::WithinOneSecond); }
    float PlayerLevelUpThresholdExperience() const { return _playerLevelUpThresholdExperience; }
    void SetPlayerLevelUpThresholdExperience(float value) { Set(_playerLevelUpThresholdExperience, value); }
    int PlayerLevel() const { return _playerLevel; }
    void SetPlayerLevel(int value) { Set(_playerLevel, value); }
    int DamageTaken() const { return _damageTaken; }
    void SetDamageTaken(int value) { Set(_damageTaken, value); }
    // The stored room; in a Classic snapshot the current world's reached room is raised to the room
    // before it when it is lower.
    int NextRoomNumber() const { return _currentRoomNumber; }
    // Set the game mode first: the world's reached room is raised only if the stored mode is
    // already Classic.
    void SetNextRoomNumber(int value);
    // Derived from the stored next room: 8 gives 7, and the default 0 gives -1, meaning no room
    // yet. It has no setter of its own; set the next room instead.
    int CurrentRoomNumber() const { return _currentRoomNumber - 1; }
    int NumRevivesRemaining() const { return _numRevivesRemaining; }
    void SetNumRevivesRemaining(int value) { Set(_numRevivesRemaining, value); }
    ReviveOpt ReviveOption() const { return _reviveOption; }
    void SetReviveOption(ReviveOpt value) { Set(_reviveOption, value); }
    int SacrificeTaken() const { return _sacrificeTaken; }
    void SetSacrificeTaken(int value) { Set(_sacrificeTaken, value); }
    int WheelSpin() const { return _wheelSpin; }
    void SetWheelSpin(int value) { Set(_wheelSpin, value); }
    int BonusWheelSpin() const { return _bonusWheelSpin; }
    void SetBonusWheelSpin(int value) { Set(_bonusWheelSpin, value); }
    bool SaveAvailable() const { return _saveAvailable; }
    void SetSaveAvailable(bool value) { Set(_saveAvailable, value); }
    // Refers to the stored list itself, so its contents change with the next SetSavedSkills or
    // WriteDefaults; copy it to keep it longer.
    const std::vector<SaveSkillData>& SavedSkills() const { return _savedSkillsData; }
    void SetSavedSkills(std::vector<SaveSkillData> value);
    // The same list object as the run's (shared), so later changes of the run reach it.
    const std::shared_ptr<RewardList>& GeneratedRewardsForRun() const { return _generatedRewardsForRun; }
    // Stores the pointer, not the entries. Adding to the list later changes what a following save
    // writes but does not ask for that save; call a setter for that. None is accepted, and the
    // getter then returns none.
    void SetGeneratedRewardsForRun(std::shared_ptr<RewardList> value);
    GameModeType CurrentGameModeType() const { return _currentGameModeType; }
    void SetCurrentGameModeType(GameModeType value) { Set(_currentGameModeType, value); }
    int RunStartCount() const { return _runStartCount; }
    void SetRunStartCount(int value) { Set(_runStartCount, value); }
    // This and the next getter have no setter beside them: the text comes from WriteDefaults or
    // from a loaded save.
    const KeptJson& RunRewards() const { return _runRewards; }
    const KeptJson& LastRoomRewards() const { return _lastRoomRewards; }
    const StageConfig& LastStageConfig() const { return _lastStageConfig; }
    void SetLastStageConfig(StageConfig value);
    bool DoubleCoins() const { return _doubleCoins; }
    void SetDoubleCoins(bool value) { Set(_doubleCoins, value); }
    std::int64_t TutorialTime() const { return _tutorialTime; }
    void SetTutorialTime(std::int64_t value) { Set(_tutorialTime, value); }
    int LastLootedRoomNumber() const { return _lastLootedRoomNumber; }
    // Asks for no write by itself, so the number reaches the file with a write that another change
    // brings about.
    void SetLastLootedRoomNumber(int value) { _lastLootedRoomNumber = value; }
    int LastCompletedRoomNumber() const { return _lastCompletedRoomNumber; }
    void SetLastCompletedRoomNumber(int value) { _lastCompletedRoomNumber = value; }
    int CurrentSegmentNumber() const { return _currentSegmentNumber; }
    void SetCurrentSegmentNumber(int value) { Set(_currentSegmentNumber, value); }
    int CompletedSegmentsCount() const { return _completedSegmentsCount; }
    void SetCompletedSegmentsCount(int value) { Set(_completedSegmentsCount, value); }

    // The quoted names are the keys in the save file. A field can be renamed freely, but a changed
    // key no longer matches the value in existing saves.
    template <class V>
    void JsonMembers(V& v) {
        v("_playerHealth", _playerHealth);
        v("_playerMaxHealth", _playerMaxHealth);
        v("_playerBaseMaxHealth", _playerBaseMaxHealth);
        v("_playerBonusHealth", _playerBonusHealth);
        v("_playerExperience", _playerExperience);
        v("_playerLevelUpThresholdExperience", _playerLevelUpThresholdExperience);
        v("_playerLevel", _playerLevel);
        v("_damageTaken", _damageTaken);
        v("_currentRoomNumber", _currentRoomNumber);
        v("_numRevivesRemaining", _numRevivesRemaining);
        v("_reviveOption", _reviveOption);
        v("_sacrificeTaken", _sacrificeTaken);
        v("_wheelSpin", _wheelSpin);
        v("_bonusWheelSpin", _bonusWheelSpin);
        v("_saveAvailable", _saveAvailable);
        v("_savedSkillsData", _savedSkillsData);
        // The key differs from the field name and is easily mixed up with "_runRewards" below,
        // which is a separate value.
        v("RunRews", _generatedRewardsForRun);
        v("_currentGameModeType", _currentGameModeType);
        v("_runStartCount", _runStartCount);
        // Relies on the converter that KeptJson::RegisterConverter adds, which writes the text as
        // nested JSON and not as a quoted string.
        v("_runRewards", _runRewards);
        v("_lastRoomRewards", _lastRoomRewards);
        v("_lastStageConfig", _lastStageConfig);
        v("_doubleCoins", _doubleCoins);
        v("_tutorialTime", _tutorialTime);
        v("_lastLootedRoomNumber", _lastLootedRoomNumber);
        v("_currentSegmentNumber", _currentSegmentNumber);
        v("_completedSegmentsCount", _completedSegmentsCount);
        v("_currentWorldPrefix", _currentWorldPrefix);
        v("_currentWorldNameLocalized", _currentWorldNameLocalized);
    }

private:
    // The value is stored before the flag is raised, so a save prompted by the flag finds the new
    // value. It does not compare old and new: setting an equal value still marks the object dirty,
    // which is why SetPlayerHealth checks for itself.
    template <class F, class T>
    void Set(F& field, const T& value, DirtyFlag flag = DirtyFlag::OnEndOfFrame) {
        field = value;
        SetDirty(flag);
    }

    // These zeros only keep a new object from holding indeterminate values. A fresh snapshot gets
    // its real numbers from WriteDefaults, for example 600 health and a threshold of 500.
    float _playerHealth = 0;
    float _playerMaxHealth = 0;
    float _playerBaseMaxHealth = 0;
    float _playerBonusHealth = 0;
    float _playerExperience = 0;
    float _playerLevelUpThresholdExperience = 0;
    int _playerLevel = 0;
    int _damageTaken = 0;
    // Holds the next room in spite of its name; CurrentRoomNumber() subtracts one.
    int _currentRoomNumber = 0;
    int _numRevivesRemaining = 0;
    ReviveOpt _reviveOption = ReviveOpt::No;
    int _sacrificeTaken = 0;
    int _wheelSpin = 0;
    int _bonusWheelSpin = 0;
    bool _saveAvailable = false;
    std::vector<SaveSkillData> _savedSkillsData;
    // None until WriteDefaults, a load or the setter supplies a list, so a reader of a bare object
    // has to check it.
    std::shared_ptr<RewardList> _generatedRewardsForRun;
    GameModeType _currentGameModeType = GameModeType::None;
    int _runStartCount = 0;
    // Held as written: the run data service keeps the live totals, and nothing writes these.
    KeptJson _runRewards;
    KeptJson _lastRoomRewards;
    StageConfig _lastStageConfig;
    bool _doubleCoins = false;
    std::int64_t _tutorialTime = 0;
    int _lastLootedRoomNumber = 0;
    int _currentSegmentNumber = 0;
    int _completedSegmentsCount = 0;
    std::string _currentWorldPrefix;
    // Optional, so that no name at all stays distinct from an empty one.
    std::optional<std::string> _currentWorldNameLocalized;
    int _lastCompletedRoomNumber = 0;
};

} // namespace quarnis
