#pragma once
// Checks the skills the game ships: the named-skills asset names the run's twelve skills, each skill's
// attributes and abilities lead to stats and behaviours, and every drop table names skills of the game's registry of
// skills. A problem is reported as the file, the field path inside it and what is wrong; a file that does not load is
// one problem, the loader's.

#include "tests/app/ContentProblem.h"

#include <string>
#include <vector>

namespace quarnis::test {

class SkillContentCheck {
public:
    // The skills a run draws from, by their field names in the named-skills asset.
    static const std::vector<std::string>& RunSkills();

    // Reads "Skills/SkillDefinitions" and the drop tables at the given paths under the current assets root.
    static std::vector<ContentProblem> Check(const std::vector<std::string>& dropTables);
};

} // namespace quarnis::test
