/*
 * Gives a run snapshot its starting values and holds the setters that do more than store a value
 * or that take whole objects. Setting the next room also carries progress over to the current
 * world's record.
 */
#include "persistence/savedata/RunDataSO.h"

#include "persistence/savedata/IGameModeService.h"

#include "core/services/Services.h"

#include <utility>

namespace quarnis {

void RunDataSO::WriteDefaults() {
    _playerHealth = 600;
    _playerMaxHealth = 600;
    _playerBaseMaxHealth = 0;
    _playerBonusHealth = 0;
    _playerExperience = 0;
    _playerLevelUpThresholdExperience = 500;
    _playerLevel = 1;
    _damageTaken = 0;
    _currentRoomNumber = 0;
    _numRevivesRemaining = 1;
    _reviveOption = ReviveOpt::No;
    _sacrificeTaken = 0;
    _wheelSpin = 0;
    _bonusWheelSpin = 0;
    _saveAvailable = false;
    _savedSkillsData.clear();
    // A new list rather than a cleared one, so a run still sharing the old list keeps its entries.
    _generatedRewardsForRun = std::make_shared<RewardList>();
    _currentGameModeType = GameModeType::None;
    _runStartCount = 0;
    // Must stay valid JSON, since the text is written to the save as it stands.
    _runRewards.Json = R"({"clmd":false,"rews":[]})";
    _lastRoomRewards.Json = _runRewards.Json;
    _lastStageConfig = StageConfig{};
    _doubleCoins = false;
    _tutorialTime = 0;
    _lastLootedRoomNumber = 0;
    _currentSegmentNumber = 0;
    _completedSegmentsCount = 0;
    _currentWorldPrefix.clear();
    _currentWorldNameLocalized.reset();
    _lastCompletedRoomNumber = -1;
}

void RunDataSO::SetPlayerHealth(float value) {
    // An unchanged value returns before the save is marked dirty, which spares a write.
    if (_playerHealth == value) return;
    Set(_playerHealth, value);
}

void RunDataSO::SetNextRoomNumber(int value) {
    _currentRoomNumber = value;
    // Reads the mode already stored, so the mode has to be set before the room. With 6 passed in a
    // Classic run, a reached room of 4 becomes 5, while one of 7 stays. If the service, world or
    // progress is none, only the room is stored.
    if (_currentGameModeType == GameModeType::Classic) {
        IGameModeService* modes = Service<IGameModeService>();
        IGameWorld* world = modes != nullptr ? modes->CurrentWorld() : nullptr;
        IWorldProgressData* progress = world != nullptr ? world->ProgressData() : nullptr;
        if (progress != nullptr && progress->MaxRoomReached() < value - 1) progress->SetMaxRoomReached(value - 1);
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void RunDataSO::SetSavedSkills(std::vector<SaveSkillData> value) { Set(_savedSkillsData, std::move(value)); }

void RunDataSO::SetGeneratedRewardsForRun(std::shared_ptr<RewardList> value) {
    Set(_generatedRewardsForRun, std::move(value));
}

void RunDataSO::SetLastStageConfig(StageConfig value) { Set(_lastStageConfig, std::move(value)); }

} // namespace quarnis
