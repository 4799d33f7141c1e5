#pragma once
// A reward definition that draws one skill from a drop table when it is rolled. In JSON
// "SkillTableRewDef", the table under "Def": a plain table, or an adapter naming a drop-table asset.

#include "runs/skills/ISkillDropTable.h"
#include "runs/skills/SkillDropTable.h"

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/IFilteredRewardGenerator.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class SkillDropTableRewardDefinition : public ARandomRewardDefinition, public IFilteredRewardGenerator {
public:
    SkillDropTableRewardDefinition() = default;
    explicit SkillDropTableRewardDefinition(quarnis::SkillDropTable table)
        : skilDropTable(std::make_shared<quarnis::SkillDropTable>(std::move(table))) {}

    const std::shared_ptr<ISkillDropTable>& SkillDropTable() const { return skilDropTable; }
    // A reward of one available skill of the table; without one, a reward of no skill.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;
    // One available skill whose reward passes the filter; false and no reward without one. The
    // definition's own chance is not tested.
    bool TryCreateRewardWithException(const Filter& filter, std::shared_ptr<IRewardInstance>& rewardInstance) override;

    template <class V>
    void Fields(V& v) {
        ARandomRewardDefinition::Fields(v);
        v("skilDropTable", skilDropTable);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomRewardDefinition::JsonMembers(v);
        v("Def", skilDropTable);
    }

    std::shared_ptr<ISkillDropTable> skilDropTable;
};

} // namespace quarnis
