#pragma once
// How the inspector draws a dictionary field. The string options name members of the inspected
// object; nothing at run time reads them.

#include <optional>
#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

class EnhancedDictionaryAttribute {
public:
    std::string KeyLabel = "Key";
    std::string ValueLabel = "Value";
    // The inspector's own layout number; this layer gives it no names.
    int DisplayMode = 0;
    bool IsReadOnly = false;
    float KeyColumnWidth = 130.0f;
    std::string OnTitleBarGUI;
    std::string CustomKeyDrawer;
    std::string CustomValueDrawer;

    // Setting the expanded state records that one was given.
    bool Expanded() const { return _expanded.value_or(false); }
    bool ExpandedHasValue() const { return _expanded.has_value(); }
    void SetExpanded(bool expanded) { _expanded = expanded; }

private:
    std::optional<bool> _expanded;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
