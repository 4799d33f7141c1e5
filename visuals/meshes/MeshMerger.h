#pragma once
// Draws many meshes as a few: every mesh handed in is sorted by its material into containers of at
// most 65,535 vertices under the merger's object. Additions and removals are queued and applied
// together late in the frame (or by Apply), rebuilding only the containers that changed; every added
// mesh gets a MergedMeshID to take it out again.

#include "visuals/meshes/IMeshModification.h"
#include "visuals/meshes/MaterialMeshGroup.h"
#include "visuals/meshes/MergedMeshID.h"
#include "visuals/meshes/OnMergeAction.h"
#include "visuals/meshes/RendererSettings.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

class MeshMerger : public engine::ScriptBehaviour {
public:
    static constexpr int kMaxVertexCount = 65535;

    bool SpecifyTargetTransform = false;
    engine::Transform* TargetTransform = nullptr;
    bool MarkMeshDynamic = true;
    bool AutoApply = true;
    bool ApplyWorldToLocalMatrix = true;
    MeshMerge::RendererSettings RendererSettings;
    std::vector<MaterialRendererSettings> CustomSettings;

    // The invalid id, queueing nothing, for a mesh made at run time or an object without a renderer.
    // Throws std::runtime_error("Model is too large (>65,535)") before anything changes. The
    // modification is not owned and must outlive the application.
    MergedMeshID EnqueueFilter(engine::MeshFilter& meshFilter,
                               MeshModification::IMeshModification* meshModification = nullptr);
    MergedMeshID EnqueueMesh(const std::shared_ptr<engine::Material>& material, std::shared_ptr<engine::Mesh> mesh,
                             const engine::Matrix4x4& localToWorldMatrix,
                             MeshModification::IMeshModification* meshModification = nullptr);
    // False for an id this merger does not hold.
    bool EnqueueMeshRemoval(MergedMeshID mergedMeshID);
    void InitializeMaterialMergedMesh(const std::shared_ptr<engine::Material>& material);
    void Apply(OnMergeAction onMergeAction);

    using FilterList = std::optional<std::vector<engine::MeshFilter*>>;
    // Appends the containers' mesh components in container order; without a group, `destList` as
    // given (an absent list stays absent).
    FilterList GetMergedMeshForMaterial(const std::shared_ptr<engine::Material>& material, FilterList destList) const;
    // The same for every group, in creation order.
    FilterList GetMergedMeshes(FilterList destList) const;
    engine::Transform* GetTargetTransform() const;
    engine::MeshFilter* DefaultMeshContainerFactory(engine::Transform* parentTransform,
                                                    const std::shared_ptr<engine::Material>& material);

    bool IsDirty() const { return _dirtyFlag; }
    // The groups in creation order.
    const std::vector<std::unique_ptr<MaterialMeshGroup>>& Groups() const { return _groups; }
    MaterialMeshGroup* FindGroup(const std::shared_ptr<engine::Material>& material) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    MaterialMeshGroup& GroupFor(const std::shared_ptr<engine::Material>& material, bool initializeFirstContainer);

    bool _dirtyFlag = false;
    engine::Transform* _cachedTransform = nullptr;
    std::vector<std::unique_ptr<MaterialMeshGroup>> _groups;
    // Keyed by the material's identity, never its settings.
    std::unordered_map<const engine::Material*, MaterialMeshGroup*> MaterialGroupDict;
    std::unordered_map<std::uint16_t, MaterialMeshGroup*> GroupDict;
};

} // namespace quarnis::Vanto::Render::MeshMerge
