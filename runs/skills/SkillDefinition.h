#pragma once
// A skill of the runs, named in saves by its save id. A world lists the skills it adds to the run's
// skill pool; the skills' stats, levels and images come with the skill service, which completes it.

#include "persistence/definitions/SavedDefinition.h"

namespace quarnis {

class SkillDefinition : public SavedDefinition {
public:
    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
    }
};

} // namespace quarnis
