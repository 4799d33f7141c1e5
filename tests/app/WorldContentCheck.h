#pragma once
// Checks the worlds the game ships and what they reach: each world has a flow and a skin that resolves,
// each room of a flow has variants (boss and wave rooms through their links), each variant names a
// layout and both templates exist with their LevelVariant, LevelMap, graph, exit and map root, the
// spawners name groups and units that resolve, each dispersion has a non-empty group of resolving
// units, and the windows the rooms open have templates in the window catalogue. Problems are reported
// as SkillContentCheck reports them: the file, the field path inside it and what is wrong.

#include "tests/app/ContentProblem.h"

#include <string>
#include <vector>

namespace quarnis::test {

class WorldContentCheck {
public:
    // The catalogue entries of the windows a run opens.
    static const std::vector<std::string>& RunWindows();

    // Reads the worlds asset at `worlds` and everything it reaches under the current assets root, the
    // room trigger templates at `triggers` and the catalogue entries of RunWindows().
    static std::vector<ContentProblem> Check(const std::string& worlds, const std::vector<std::string>& triggers);
};

} // namespace quarnis::test
