#pragma once
// A skill table an event run picks from and how many of its skills the player chooses.

#include "runs/skills/SkillStaticDropTable.h"

#include <memory>
#include <utility>

namespace quarnis {

class SkillSetup {
public:
    std::shared_ptr<SkillStaticDropTable> pack;
    int selectCount = 0;

    SkillSetup() = default;
    explicit SkillSetup(std::shared_ptr<SkillStaticDropTable> table) : pack(std::move(table)) {}

    template <class V>
    void Fields(V& v) {
        v("pack", pack);
        v("selectCount", selectCount);
    }
};

} // namespace quarnis
