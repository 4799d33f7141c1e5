#pragma once
// The background colour the inspector draws a field on, or the name of a member giving one.

#include "menus/canvasmesh/InspectorColors.h"

#include <optional>
#include <string>
#include <utility>

namespace quarnis::Vanto::External::InspectorExtensions {

class GUIBackgroundColorAttribute {
public:
    explicit GUIBackgroundColorAttribute(InspectorColors::Rgba color) : Color(color) {}
    GUIBackgroundColorAttribute(float r, float g, float b, float a) : Color(InspectorColors::Rgba{r, g, b, a}) {}
    explicit GUIBackgroundColorAttribute(std::string getColor) : GetColor(std::move(getColor)) {}

    std::optional<InspectorColors::Rgba> Color;
    std::string GetColor;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
