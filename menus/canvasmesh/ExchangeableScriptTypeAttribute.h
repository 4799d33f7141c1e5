#pragma once
// Lets the inspector swap the type of an object field for another: a type deriving from `BaseType`,
// from the type a member gives (`BaseTypeGetter`), or one of a list of types a member gives
// (`CustomTypesGetter`). The other string options name members of the inspected object.

#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace quarnis::Vanto::External::InspectorExtensions {

class ExchangeableScriptTypeAttribute {
public:
    explicit ExchangeableScriptTypeAttribute(std::type_index baseType) : BaseType(baseType) {}
    // The member gives the base type, or with `givesCustomTypes` the list of types to choose from.
    explicit ExchangeableScriptTypeAttribute(std::string getter, bool givesCustomTypes = false) {
        (givesCustomTypes ? CustomTypesGetter : BaseTypeGetter) = std::move(getter);
    }

    std::optional<std::type_index> BaseType;
    std::string BaseTypeGetter;
    std::string CustomTypesGetter;
    bool HideDropdownLabel = false;
    std::string OnBeforeScriptChanged;
    std::string OnAfterScriptChanged;
    float Space = 0.0f;
    bool ShowInInlineEditors = false;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
