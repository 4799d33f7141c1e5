#pragma once
// A string field the inspector offers scenes for, storing a scene's path or its name.

namespace quarnis::Vanto::External::InspectorExtensions {

enum class SceneReferenceType { Path, Name };

struct SceneReferenceAttribute {
    SceneReferenceType ReferenceType = SceneReferenceType::Path;
    bool OnlyBuildScenes = false;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
