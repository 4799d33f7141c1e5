#pragma once
// Draws the inspector of a referenced object inside the field that references it.

#include "menus/canvasmesh/InspectorColors.h"

#include <optional>
#include <string>

namespace quarnis::Vanto::External::InspectorExtensions {

enum class ObjectFieldVisibility { Shown, Hidden, ShowIfNull };
enum class LabelVisibility { ShowIfObjectFieldVisible, Shown, Hidden };

class EnhancedInlineEditorAttribute {
public:
    float MaxHeight = 0.0f;
    bool HideFrame = false;
    // Qualified: the members share the enumerations' names.
    InspectorExtensions::ObjectFieldVisibility ObjectFieldVisibility =
        InspectorExtensions::ObjectFieldVisibility::Shown;
    InspectorExtensions::LabelVisibility LabelVisibility =
        InspectorExtensions::LabelVisibility::ShowIfObjectFieldVisible;
    float ContentIndent = 0.0f;
    // The name of a member of the inspected object that decides whether the editor shows.
    std::string Condition;
    std::optional<InspectorColors::Rgba> Color;

    // Setting the expanded state records that one was given.
    bool Expanded() const { return _expanded.value_or(false); }
    bool HasDefinedExpanded() const { return _expanded.has_value(); }
    void SetExpanded(bool expanded) { _expanded = expanded; }

private:
    std::optional<bool> _expanded;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
