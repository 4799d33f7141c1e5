#pragma once
// The icon the editor shows for a script type, and whether deriving types take it too.

#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

struct ScriptIconAttribute {
    std::string IconName;
    bool Inherit = false;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
