#pragma once
// Offers to fill a component field from the object itself, its children or its parents.

namespace quarnis::Vanto::External::InspectorExtensions {

enum class GetComponentTargetPlace { Local, Children, Parent };

struct ShowGetComponentAttribute {
    bool Required = false;
    GetComponentTargetPlace TargetPlace = GetComponentTargetPlace::Local;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
