#pragma once
// An authored drop table asset; both draws are its table's.

#include "runs/skills/ISkillDropTable.h"
#include "runs/skills/SkillDropTable.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class SkillStaticDropTable : public engine::Asset, public ISkillDropTable {
public:
    std::shared_ptr<SkillDefinition> GetRandomSkill(bool allowUnavailable, const SkillFilter& filter) override {
        return dropTable.GetRandomSkill(allowUnavailable, filter);
    }
    SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                              const SkillFilter& filter) override {
        return dropTable.GetRandomSkills(count, allowUnavailable, allowDuplicities, filter);
    }
    // The authors' check: one skill, unavailable ones included.
    std::shared_ptr<SkillDefinition> GetRandomSkillTest() { return GetRandomSkill(true, nullptr); }

    template <class V>
    void Fields(V& v) {
        v("dropTable", dropTable);
    }

    SkillDropTable dropTable;
};

} // namespace quarnis
