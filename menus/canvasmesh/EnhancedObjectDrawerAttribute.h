#pragma once
// How the inspector picks an object for a field; `ElementCondition` names a member of the inspected
// object that accepts or refuses each candidate.

#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

struct EnhancedObjectDrawerAttribute {
    bool AlwaysShowDropdown = false;
    std::string ElementCondition;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
