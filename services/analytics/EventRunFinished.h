/*
 * Carries its data as plain public fields, all filled by the one constructor. Rewards, skills and
 * talents are held through shared pointers, so they live at least as long as the event, and copies
 * of it share them.
 */
#pragma once
// Triggered on the game's event aggregator when a classic run ends: its result, what it gave and how it
// went.

#include "core/services/IEvent.h"

#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/StageConfig.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

// Declarations are enough here: a shared_ptr can hold an incomplete type, and a scoped enum
// without a stated base is an int, so it can be stored by value.
class IRewardInstance;
class SkillDefinition;
class TalentDefinition;
enum class RunResultType;
enum class WorldDifficultySetting;

class EventRunFinished : public IEvent {
public:
    using ReviveOpt = RunDataSO::ReviveOpt;
    using Skills = std::vector<std::shared_ptr<SkillDefinition>>;
    using Talents = std::vector<std::shared_ptr<TalentDefinition>>;

    // The order differs from that of the fields: leveledTalents comes fourth here. The
    // neighbouring int arguments swap without a compile error, so check each call against this
    // list.
    EventRunFinished(RunResultType runResult, std::shared_ptr<IRewardInstance> runRewards, Skills abilitiesPicked,
                     Talents leveledTalents, bool doubleReward, int sacTaken, ReviveOpt reviveCheck, int damageTaken,
                     int wheelSpin, int bonusWheel, StageConfig config, WorldDifficultySetting worldDiff)
        : RunResult(runResult), RunRewards(std::move(runRewards)), AbilitiesPicked(std::move(abilitiesPicked)),
          DoubleReward(doubleReward), SacTaken(sacTaken), ReviveCheck(reviveCheck),
          LeveledTalents(std::move(leveledTalents)), DamageTaken(damageTaken), WheelSpin(wheelSpin),
          BonusWheel(bonusWheel), Config(std::move(config)), WorldDiff(worldDiff) {}

    RunResultType RunResult;
    std::shared_ptr<IRewardInstance> RunRewards;
    // The run's active skills.
    Skills AbilitiesPicked;
    bool DoubleReward = false;
    int SacTaken = 0;
    ReviveOpt ReviveCheck = ReviveOpt::No;
    Talents LeveledTalents;
    int DamageTaken = 0;
    int WheelSpin = 0;
    int BonusWheel = 0;
    // The last room's record.
    StageConfig Config;
    // Like RunResult it has no default value; the constructor must supply it.
    WorldDifficultySetting WorldDiff;
};

} // namespace quarnis
