#pragma once
// The context of the skill choice window: the skills shown and how many of them are picked.

#include "runs/skills/SkillDefinition.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

struct SkillChooseContext {
    std::vector<std::shared_ptr<SkillDefinition>> skillPool;
    int selectionCount = 0;

    SkillChooseContext(std::vector<std::shared_ptr<SkillDefinition>> skillPool_, int selectionCount_)
        : skillPool(std::move(skillPool_)), selectionCount(selectionCount_) {}
};

} // namespace quarnis
