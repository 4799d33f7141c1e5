#pragma once
// The inspector's box and foldout group options. Nothing at run time reads them; when the inspector
// meets two declarations of one group it merges them (CombineValuesWith): the label shows only when
// both show it, it is centred when either centres it, a colour or an expanded state defined on either
// side is shared (the incoming colour wins when both define one), and the spaces become the larger.

#include "menus/canvasmesh/InspectorColors.h"

#include <optional>
#include <string>
#include <utility>

namespace quarnis::Vanto::External::InspectorExtensions {

enum class ContentAlignment { Left, Center, Right };

struct GroupColor {
    // A colour as red, green, blue, alpha, or the name of a member giving one.
    std::optional<InspectorColors::Rgba> DefaultColor;
    std::string Color;
    bool HasColorDefined() const { return DefaultColor.has_value() || !Color.empty(); }
};

class EnhancedBoxGroupAttribute {
public:
    explicit EnhancedBoxGroupAttribute(std::string group, bool showLabel = true, bool centerLabel = false,
                                       float order = 0.0f)
        : GroupName(std::move(group)), ShowLabel(showLabel), CenterLabel(centerLabel), Order(order) {}

    std::string GroupName;
    bool ShowLabel;
    bool CenterLabel;
    float Order;
    float SpaceBefore = 0.0f;
    float SpaceAfter = 0.0f;
    ContentAlignment Alignment = ContentAlignment::Left;
    GroupColor Colour;

    void CombineValuesWith(EnhancedBoxGroupAttribute& other);
};

class EnhancedFoldoutGroupAttribute {
public:
    explicit EnhancedFoldoutGroupAttribute(std::string group = "_DefaultFoldoutGroup",
                                           std::optional<bool> expanded = std::nullopt, float order = 0.0f)
        : GroupName(std::move(group)), Expanded(expanded), Order(order) {}

    std::string GroupName;
    std::optional<bool> Expanded;
    float Order;
    bool Bold = false;
    float SpaceBefore = 0.0f;
    float SpaceAfter = 0.0f;
    GroupColor Colour;

    void CombineValuesWith(EnhancedFoldoutGroupAttribute& other);
};

// Shares a colour defined on either side, the incoming one winning when both define one.
void ShareColor(GroupColor& mine, GroupColor& incoming);

} // namespace quarnis::Vanto::External::InspectorExtensions
