#pragma once
// One entry of a daily task's skill selection: a skill table and how many skills it gives.

#include "runs/skills/ISkillDropTable.h"

#include <memory>

namespace quarnis {

class SkillDropTableSelectionItem {
public:
    std::shared_ptr<ISkillDropTable> dropTable;
    int count = 0;

    template <class V>
    void Fields(V& v) {
        v("dropTable", dropTable);
        v("count", count);
    }
};

} // namespace quarnis
