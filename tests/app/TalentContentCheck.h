#pragma once
// Checks the talents the game ships: the talent service template's talents are those of the translator,
// each has a maximum of at least 1 and an effect, the fixed order names only listed talents and none
// more times than its maximum level, and the price bands and cap rows are present and ascending. A
// problem is the file, the field path inside it and what is wrong.

#include "tests/app/ContentProblem.h"

#include <vector>

namespace quarnis::test {

class TalentContentCheck {
public:
    // Reads the talent translator and the talent service template under the current assets root.
    static std::vector<ContentProblem> Check();
};

} // namespace quarnis::test
