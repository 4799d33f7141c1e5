#pragma once
// Offers to create a new asset for an object field: of the field's type, of `OverrideType`, or of the
// type the member `GetOverrideTypeFunc` names gives. The other string options name members too.

#include <optional>
#include <string>
#include <typeindex>

namespace quarnis::Vanto::External::InspectorExtensions {

struct ShowCreateNewAttribute {
    std::optional<std::type_index> OverrideType;
    std::string GetOverrideTypeFunc;
    std::string DefaultPath;
    std::string ShowIf;
    std::string OnCreatedNew;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
