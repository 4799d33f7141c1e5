#pragma once
// Checks the equipment the game ships: every rarity, type and item definition resolves, grades run 1..N
// with increments of at least 1, token currencies are worth at least 1 token, pricing tables have rows
// and no negative price, each attribute names a stat of the player's stat set and a growth preset with
// an entry for every rarity its item allows, and the tables and presets are remote-updatable. A problem
// is the file, the field path inside it and what is wrong; a file that does not load is one problem.

#include "tests/app/ContentProblem.h"

#include <vector>

namespace quarnis::test {

class ItemContentCheck {
public:
    // Reads the item translators, the named rarities and types, the currencies, the player's stat set
    // and the remote table under the current assets root.
    static std::vector<ContentProblem> Check();
};

} // namespace quarnis::test
