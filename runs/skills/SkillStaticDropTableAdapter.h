#pragma once
// A drop table named by its asset, for the tables held inside rewards; without an asset it offers
// nothing.

#include "runs/skills/ISkillDropTable.h"
#include "runs/skills/SkillStaticDropTable.h"

#include <memory>

namespace quarnis {

class SkillStaticDropTableAdapter : public ISkillDropTable {
public:
    std::shared_ptr<SkillDefinition> GetRandomSkill(bool allowUnavailable, const SkillFilter& filter) override {
        return dropTable ? dropTable->GetRandomSkill(allowUnavailable, filter) : nullptr;
    }
    SkillList GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                              const SkillFilter& filter) override {
        return dropTable ? dropTable->GetRandomSkills(count, allowUnavailable, allowDuplicities, filter) : SkillList{};
    }

    template <class V>
    void Fields(V& v) {
        v("dropTable", dropTable);
    }

    std::shared_ptr<SkillStaticDropTable> dropTable;
};

} // namespace quarnis
