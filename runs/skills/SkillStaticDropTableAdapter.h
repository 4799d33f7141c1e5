#pragma once
// A drop table named by its asset, for the tables held inside rewards; without an asset it offers
// nothing. In JSON "dropTable" is the asset's id in the shared asset dictionary (null when it has
// none); an id that names no drop table reads as none.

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
    template <class V>
    void JsonMembers(V& v) {
        v("dropTable", dropTable);
    }

    std::shared_ptr<SkillStaticDropTable> dropTable;
};

} // namespace quarnis
