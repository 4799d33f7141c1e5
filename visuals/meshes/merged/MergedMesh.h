#pragma once
// The one-shot merger: combines a list of mesh components, the ones under its object or ones queued
// one by one into containers per material, in one go, writing a bone per source. A merge only
// appends; Clear destroys every container.

#include "visuals/meshes/merged/MaterialMergedGroup.h"
#include "visuals/meshes/merged/OnMergeAction.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace quarnis::Vanto::Render {

class MergedMesh : public engine::ScriptBehaviour {
public:
    std::vector<engine::MeshFilter*> Filters;
    bool SpecifyTargetTransform = false;
    engine::Transform* TargetTransform = nullptr;

    void MergeMeshFilters() { MergeCustomOldschool(Filters, OnMergeAction::None); }
    void MergeChildren() { MergeChildrenWith(OnMergeAction::None); }
    void MergeChildrenAndDisableRenderer() { MergeChildrenWith(OnMergeAction::DisableRenderer); }
    void MergeChildrenAndDeactivate() { MergeChildrenWith(OnMergeAction::DeactivateParentGO); }
    void MergeChildrenAndDestroy() { MergeChildrenWith(OnMergeAction::DestroyParentGO); }
    // Throws std::out_of_range("onMergeAction") before anything is queued or changed.
    void MergeCustomOldschool(const std::vector<engine::MeshFilter*>& meshFilters, OnMergeAction onMergeAction);
    // Every active mesh component on the object and below it; none for an absent object.
    MergedMesh& EnqueueFilter(engine::SceneObject* object);
    MergedMesh& EnqueueFilter(engine::MeshFilter& meshFilter);
    void MergeEnqueued(OnMergeAction onMergeAction);
    void Clear();
    engine::Transform* GetTargetTransform() const;

    const std::vector<std::unique_ptr<MaterialMergedGroup>>& Groups() const { return _groups; }
    MaterialMergedGroup* FindGroup(const std::shared_ptr<engine::Material>& material) const;

    static engine::MeshFilter* DefaultMeshContainerFactory(engine::Transform* parentTransform,
                                                           const std::shared_ptr<engine::Material>& material);

protected:
    void Awake() override;

private:
    void MergeChildrenWith(OnMergeAction onMergeAction);
    void Enqueue(engine::MeshFilter& meshFilter, engine::Transform* parentForNewGroup);

    engine::Transform* _cachedTransform = nullptr;
    std::vector<std::unique_ptr<MaterialMergedGroup>> _groups;
    // Keyed by the material's identity.
    std::unordered_map<const engine::Material*, MaterialMergedGroup*> MaterialGroupDict;
    std::vector<engine::MeshFilter*> _found;
};

} // namespace quarnis::Vanto::Render
