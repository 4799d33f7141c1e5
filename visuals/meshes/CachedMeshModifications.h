#pragma once
// Process-wide caches of modified meshes keyed by their source mesh, and by a caller's key under it.

#include "engine/render/Mesh.h"

#include <memory>

namespace quarnis::Vanto::Render::MeshModification {

class MeshModificationWrapper;

class CachedMeshModifications {
public:
    // Store or replace.
    static void CacheModifiedMesh(const std::shared_ptr<engine::Mesh>& originalMesh,
                                  std::shared_ptr<engine::Mesh> modifiedMesh);
    // Shows the mesh stored for the wrapper's original; false, changing nothing, when none is.
    static bool TrySetCachedModifiedMesh(MeshModificationWrapper& meshModificationWrapper);
    static void CacheModifiedMeshAdvanced(const std::shared_ptr<engine::Mesh>& originalMesh,
                                          std::shared_ptr<engine::Mesh> modifiedMesh, int hash);
    static bool TrySetCachedModifiedMeshAdvanced(MeshModificationWrapper& meshModificationWrapper, int hash);
    // Empties the simple cache (destroying its meshes when asked); the keyed cache stays.
    static void ClearCache(bool destroyMeshes);
    static void ClearOnDomainReload() { ClearCache(true); }
    static int CachedCount();
};

} // namespace quarnis::Vanto::Render::MeshModification
