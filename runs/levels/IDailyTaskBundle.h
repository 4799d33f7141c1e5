#pragma once
// What the runs read of a daily task's bundle: its task, the skills offered in its skill-choice rooms
// and how many of them are picked. The daily task's bundle implements it.

#include "runs/levels/IDailyTask.h"
#include "runs/skills/SkillDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class IDailyTaskBundle {
public:
    virtual ~IDailyTaskBundle() = default;
    // A new draw from the task's skill selection.
    virtual std::vector<std::shared_ptr<SkillDefinition>> GetRandomSkills() const = 0;
    virtual int SkillSelectCount() const = 0;
    // The task whose bundle this is.
    virtual std::shared_ptr<IDailyTask> Definition() const = 0;
};

} // namespace quarnis
