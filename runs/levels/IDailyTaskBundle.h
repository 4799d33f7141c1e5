#pragma once
// What the runs read of a daily task's bundle: its task, the skills offered in its skill-choice rooms
// and how many of them are picked; and what the loot service reads: the task's reward for a world.
// The daily task's bundle implements it.

#include "runs/levels/IDailyTask.h"
#include "runs/skills/SkillDefinition.h"

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class GameWorld;

class IDailyTaskBundle {
public:
    virtual ~IDailyTaskBundle() = default;
    // A new draw from the task's skill selection.
    virtual std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const = 0;
    virtual int SkillSelectCount() const = 0;
    // The task whose bundle this is.
    virtual std::shared_ptr<IDailyTask> Definition() const = 0;
    // The task's reward for that world; false and none when it has none.
    virtual bool TryGetRewardForWorld(const GameWorld* world, std::shared_ptr<IRewardDefinition>& reward) const {
        (void)world;
        reward = nullptr;
        return false;
    }
};

} // namespace quarnis
