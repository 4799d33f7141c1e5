#pragma once
// Hides or shows a field only where it sits in a field of one of the given types (or, with
// `IncludeChildTypes`, of a type deriving from one).

#include <typeindex>
#include <utility>
#include <vector>

namespace quarnis::Vanto::External::InspectorExtensions {

class FieldsOfTypeAttribute {
public:
    explicit FieldsOfTypeAttribute(std::vector<std::type_index> fieldTypes, bool includeChildTypes = false)
        : FieldTypes(std::move(fieldTypes)), IncludeChildTypes(includeChildTypes) {}

    std::vector<std::type_index> FieldTypes;
    bool IncludeChildTypes;
};

class HideInFieldsOfTypeAttribute : public FieldsOfTypeAttribute {
public:
    using FieldsOfTypeAttribute::FieldsOfTypeAttribute;
};

class ShowInFieldsOfTypeAttribute : public FieldsOfTypeAttribute {
public:
    using FieldsOfTypeAttribute::FieldsOfTypeAttribute;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
