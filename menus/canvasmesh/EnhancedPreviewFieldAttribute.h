#pragma once
// How large, and on which side, the inspector previews an object field.

namespace quarnis::Vanto::External::InspectorExtensions {

enum class PreviewFieldAlignment { Right, Left };

struct EnhancedPreviewFieldAttribute {
    float Height = 60.0f;
    PreviewFieldAlignment Alignment = PreviewFieldAlignment::Right;
};

} // namespace quarnis::Vanto::External::InspectorExtensions
