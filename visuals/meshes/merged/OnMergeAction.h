#pragma once
// What the one-shot merger does to a source component right after its mesh was copied.

namespace quarnis::Vanto::Render {

enum class OnMergeAction { None = 0, DisableRenderer = 1, DeactivateParentGO = 2, DestroyParentGO = 3 };

} // namespace quarnis::Vanto::Render
