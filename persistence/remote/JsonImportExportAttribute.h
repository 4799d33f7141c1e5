#pragma once
// A drawing aid of the designer tooling for a field that holds JSON: the type its text is checked
// against, the height of its text area, whether the original field is hidden and whether the panel
// starts open. Nothing at run time reads it.

#include <typeindex>

namespace quarnis {

struct JsonImportExportAttribute {
    std::type_index JsonType;
    int TextAreaLines = 20;
    bool HideOriginalField = false;
    bool Expanded = false;

    explicit JsonImportExportAttribute(std::type_index jsonType) : JsonType(jsonType) {}
};

} // namespace quarnis
