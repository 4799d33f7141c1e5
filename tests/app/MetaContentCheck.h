#pragma once
// Checks the meta game's shipped content: each of its windows has a definition whose template loads;
// the universal battle-pass season numbers its tiers from 1 in order, each needing kills and naming a
// free and a pass reward, and has a length; the daily rewards, the stage rewards and the lucky wheels'
// segments name rewards; every timed chest offer has a price, an unlock time and a chest whose table
// holds world tier ids or the empty id, and the timed chest service's ladder and tables name chest offers. A reward
// resolves when it makes an instance and each currency it pays is one the game's currencies hold. Problems are the
// file, the field path inside it and what is wrong.

#include "tests/app/ContentProblem.h"

#include <string>
#include <vector>

namespace quarnis::test {

class MetaContentCheck {
public:
    // The window definitions the meta game opens.
    static const std::vector<std::string>& Windows();

    // Reads the meta game's assets under the current assets root.
    static std::vector<ContentProblem> Check();
};

} // namespace quarnis::test
