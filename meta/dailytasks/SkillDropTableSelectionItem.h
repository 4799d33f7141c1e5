#pragma once
// One entry of a daily task's skill selection: a skill table and how many skills it gives.

#include "runs/skills/ISkillDropTable.h"

#include <memory>
#include <utility>

namespace quarnis {

class SkillDropTableSelectionItem {
public:
    std::shared_ptr<ISkillDropTable> dropTable;
    int count = 1;

    SkillDropTableSelectionItem() = default;
    explicit SkillDropTableSelectionItem(std::shared_ptr<ISkillDropTable> table) : dropTable(std::move(table)) {}
    SkillDropTableSelectionItem(std::shared_ptr<ISkillDropTable> table, int skills)
        : dropTable(std::move(table)), count(skills) {}

    template <class V>
    void Fields(V& v) {
        v("dropTable", dropTable);
        v("count", count);
    }
};

} // namespace quarnis
