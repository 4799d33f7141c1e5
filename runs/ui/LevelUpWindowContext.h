#pragma once
// The optional context of the level-up window: a drop table and a title that replace the window's own
// for one opening.

#include "runs/skills/SkillStaticDropTable.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis {

struct LevelUpWindowContext {
    std::shared_ptr<SkillStaticDropTable> SkillDropOverride;
    std::optional<std::string> TitleOverride;

    LevelUpWindowContext(std::optional<std::string> titleOverride,
                         std::shared_ptr<SkillStaticDropTable> skillDropOverride)
        : SkillDropOverride(std::move(skillDropOverride)), TitleOverride(std::move(titleOverride)) {}
};

} // namespace quarnis
