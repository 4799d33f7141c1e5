#pragma once
// A named group of a dispersion's units. A copy has its own list holding the same unit definitions, so
// that merging wave groups into a copy leaves the authored group alone.

#include "runs/levels/UnitDefinition.h"

#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class UnitsGroup {
public:
    std::string groupName;
    // Authored; not read by the selection.
    int lvlCount = 1;
    std::vector<UnitDefinition> units;

    UnitsGroup() = default;
    UnitsGroup(std::string groupName_, int lvlCount_) : groupName(std::move(groupName_)), lvlCount(lvlCount_) {}

    const std::string& ToString() const { return groupName; }

    template <class V>
    void Fields(V& v) {
        v("groupName", groupName);
        v("lvlCount", lvlCount);
        v("units", units);
    }
};

} // namespace quarnis
