#pragma once
// An icon button beside a field that calls the member `Action` names; `ShowIf` names a member that
// decides whether it shows.

#include <string>
#include <utility>

namespace quarnis::Vanto::External::InspectorExtensions {

class InlineIconButtonAttribute {
public:
    InlineIconButtonAttribute(std::string iconName, std::string action)
        : IconName(std::move(iconName)), Action(std::move(action)) {}

    std::string IconName;
    std::string Action;
    float Width = 0.0f;
    float Height = 0.0f;
    std::string Tooltip;
    std::string ShowIf;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
