#include "visuals/meshes/CachedMeshModifications.h"

#include "visuals/meshes/MeshModificationWrapper.h"

#include "engine/core/Statics.h"

#include <unordered_map>

namespace quarnis::Vanto::Render::MeshModification {
namespace {

// Keyed by the source mesh's identity.
using MeshMap = std::unordered_map<const engine::Mesh*, std::shared_ptr<engine::Mesh>>;

struct State {
    MeshMap modifiedMeshes;
    std::unordered_map<const engine::Mesh*, std::unordered_map<int, std::shared_ptr<engine::Mesh>>>
        modifiedMeshesAdvanced;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.CachedMeshModifications", [] { Current() = State{}; });
    return true;
}();

} // namespace

void CachedMeshModifications::CacheModifiedMesh(const std::shared_ptr<engine::Mesh>& originalMesh,
                                                std::shared_ptr<engine::Mesh> modifiedMesh) {
    if (!originalMesh) return;
    Current().modifiedMeshes[originalMesh.get()] = std::move(modifiedMesh);
}

bool CachedMeshModifications::TrySetCachedModifiedMesh(MeshModificationWrapper& wrapper) {
    const auto found = Current().modifiedMeshes.find(wrapper.OriginalMesh().get());
    if (found == Current().modifiedMeshes.end()) return false;
    wrapper.SetModifiedMesh(found->second);
    return true;
}

void CachedMeshModifications::CacheModifiedMeshAdvanced(const std::shared_ptr<engine::Mesh>& originalMesh,
                                                        std::shared_ptr<engine::Mesh> modifiedMesh, int hash) {
    if (!originalMesh) return;
    Current().modifiedMeshesAdvanced[originalMesh.get()][hash] = std::move(modifiedMesh);
}

bool CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(MeshModificationWrapper& wrapper, int hash) {
    const auto byMesh = Current().modifiedMeshesAdvanced.find(wrapper.OriginalMesh().get());
    if (byMesh == Current().modifiedMeshesAdvanced.end()) return false;
    const auto found = byMesh->second.find(hash);
    if (found == byMesh->second.end()) return false;
    wrapper.SetModifiedMesh(found->second);
    return true;
}

void CachedMeshModifications::ClearCache(bool destroyMeshes) {
    if (destroyMeshes) {
        for (auto& [source, mesh] : Current().modifiedMeshes)
            if (mesh) engine::Object::Destroy(mesh.get());
    }
    Current().modifiedMeshes.clear();
}

int CachedMeshModifications::CachedCount() { return static_cast<int>(Current().modifiedMeshes.size()); }

} // namespace quarnis::Vanto::Render::MeshModification
