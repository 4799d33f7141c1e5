#pragma once
// The drop table itself, authored inside a drop-table asset or written out as a JSON object.

#include "runs/skills/ISkillDropTable.h"
#include "runs/skills/SkillCategoryListItem.h"

#include "base/runtime/SystemRandom.h"

#include <memory>
#include <vector>

namespace quarnis {

class SkillDropTable : public ISkillDropTable {
public:
    std::shared_ptr<SkillDefinition> GetRandomSkill(bool allowUnavailable, const SkillFilter& filter) override;
    SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                              const SkillFilter& filter) override;
    // The same draw on the given generator (the bag's own when null).
    SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities, const SkillFilter& filter,
                              std::unique_ptr<base::runtime::SystemRandom> random) const;

    template <class V>
    void Fields(V& v) {
        v("skills", skills);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("skills", skills);
    }

    std::vector<SkillCategoryListItem> skills;
};

} // namespace quarnis
