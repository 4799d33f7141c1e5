#pragma once
// A coloured bar the inspector draws beside a field: its colour, or the name of a member giving one.

#include "menus/canvasmesh/InspectorColors.h"

#include <optional>
#include <string>
#include <utility>

namespace quarnis::Vanto::External::InspectorExtensions {

class ColoredRectAttribute {
public:
    // The side of the field the bar is drawn on.
    enum class DisplayMode { Left, Right, Top, Bottom };

    explicit ColoredRectAttribute(InspectorColors::Rgba color) : Color(color) {}
    ColoredRectAttribute(float r, float g, float b, float a) : Color(InspectorColors::Rgba{r, g, b, a}) {}
    explicit ColoredRectAttribute(std::string getColor) : GetColor(std::move(getColor)) {}

    std::optional<InspectorColors::Rgba> Color;
    std::string GetColor;
    DisplayMode Mode = DisplayMode::Left;
    float Width = 0.0f;
    float Height = 0.0f;
    float SpaceBefore = 0.0f;
    float SpaceAfter = 0.0f;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
