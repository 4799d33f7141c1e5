#pragma once
// What the incremental merger does to a mesh's source once the mesh sits in a container.

namespace quarnis::Vanto::Render::MeshMerge {

enum class OnMergeAction { None = 0, DisableRenderer = 1, DeactivateParentGO = 2, DestroyParentGO = 3 };

} // namespace quarnis::Vanto::Render::MeshMerge
