/*
 * Keeps modified meshes so that a wrapper around the same source can be given a stored result. One
 * map holds a single result per source, the other a result per source and integer key; the two are
 * filled and searched independently. Both sit in one state object, which the registered reset
 * replaces whole. Access takes no lock, so calls must not overlap across threads.
 */
#include "visuals/meshes/CachedMeshModifications.h"

#include "visuals/meshes/MeshModificationWrapper.h"

#include "engine/core/Statics.h"

#include <unordered_map>

namespace quarnis::Vanto::Render::MeshModification {
namespace {

// Keyed by the source mesh's identity; each entry holds its source too, so no other mesh can take
// that address while the entry lives.
struct Modified {
    std::shared_ptr<engine::Mesh> source;
    std::shared_ptr<engine::Mesh> mesh;
};
struct ModifiedByKey {
    std::shared_ptr<engine::Mesh> source;
    std::unordered_map<int, std::shared_ptr<engine::Mesh>> meshes;
};

struct State {
    std::unordered_map<const engine::Mesh*, Modified> modifiedMeshes;
    std::unordered_map<const engine::Mesh*, ModifiedByKey> modifiedMeshesAdvanced;
};

// Built on first call, so it is ready even when used while other statics are still being
// initialised.
State& Current() {
    static State state;
    return state;
}

// The variable exists for its initialiser, which registers the reset during static initialisation.
// That reset drops the references of both maps without calling Destroy on the meshes.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.CachedMeshModifications", [] { Current() = State{}; });
    return true;
}();

} // namespace

void CachedMeshModifications::CacheModifiedMesh(const std::shared_ptr<engine::Mesh>& originalMesh,
                                                std::shared_ptr<engine::Mesh> modifiedMesh) {
    // A null source is refused, so the key nullptr is not stored and a wrapper without an original
    // mesh finds nothing.
    if (!originalMesh) return;
    Current().modifiedMeshes[originalMesh.get()] = {originalMesh, std::move(modifiedMesh)};
}

bool CachedMeshModifications::TrySetCachedModifiedMesh(MeshModificationWrapper& wrapper) {
    const auto found = Current().modifiedMeshes.find(wrapper.OriginalMesh().get());
    if (found == Current().modifiedMeshes.end()) return false;
    wrapper.SetModifiedMesh(found->second.mesh);
    return true;
}

void CachedMeshModifications::CacheModifiedMeshAdvanced(const std::shared_ptr<engine::Mesh>& originalMesh,
                                                        std::shared_ptr<engine::Mesh> modifiedMesh, int hash) {
    if (!originalMesh) return;
    // The first key for a source creates its entry and later keys join it, so results for 7 and 9
    // stand side by side. The hash is the whole key: storing under 7 again replaces the earlier
    // result.
    ModifiedByKey& entry = Current().modifiedMeshesAdvanced[originalMesh.get()];
    entry.source = originalMesh;
    entry.meshes[hash] = std::move(modifiedMesh);
}

bool CachedMeshModifications::TrySetCachedModifiedMeshAdvanced(MeshModificationWrapper& wrapper, int hash) {
    const auto byMesh = Current().modifiedMeshesAdvanced.find(wrapper.OriginalMesh().get());
    if (byMesh == Current().modifiedMeshesAdvanced.end()) return false;
    const auto found = byMesh->second.meshes.find(hash);
    if (found == byMesh->second.meshes.end()) return false;
    wrapper.SetModifiedMesh(found->second);
    return true;
}

void CachedMeshModifications::ClearCache(bool destroyMeshes) {
    if (destroyMeshes) {
        // Must run before the clear, because the pointers come from the entries. The source meshes
        // are not destroyed.
        for (auto& [source, entry] : Current().modifiedMeshes)
            if (entry.mesh) engine::Object::Destroy(entry.mesh.get());
    }
    Current().modifiedMeshes.clear();
}

int CachedMeshModifications::CachedCount() { return static_cast<int>(Current().modifiedMeshes.size()); }

} // namespace quarnis::Vanto::Render::MeshModification
