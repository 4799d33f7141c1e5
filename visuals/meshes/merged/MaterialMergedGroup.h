#pragma once
// The one-shot merger's share of one material: containers filled first-fit up to 65,535 vertices
// while components are queued, and the merge that appends the queued meshes to their containers
// with one bone and one identity bind pose per source.

#include "visuals/meshes/merged/MaterialGroupAddition.h"
#include "visuals/meshes/merged/MaterialGroupContainer.h"
#include "visuals/meshes/merged/MeshArrays.h"
#include "visuals/meshes/merged/OnMergeAction.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quarnis::Vanto::Render {

class MaterialMergedGroup {
public:
    static constexpr int kMaxVertexCount = 65535;
    using MeshContainerFactory =
        std::function<engine::MeshFilter*(engine::Transform*, const std::shared_ptr<engine::Material>&)>;

    explicit MaterialMergedGroup(engine::Transform* parentTransform);
    virtual ~MaterialMergedGroup() = default;

    std::uint16_t ID = 0;
    std::shared_ptr<engine::Material> Material;
    std::vector<std::unique_ptr<MaterialGroupContainer>> SubMeshContainers;
    std::vector<MaterialGroupAddition> SubMeshAdditions;
    engine::Transform* ParentTransform = nullptr;
    MeshContainerFactory ContainerFactory;

    // Skips run-time meshes and objects without a renderer; throws std::runtime_error("Model is too
    // large (>65,535)").
    void EnqueueMesh(engine::MeshFilter& meshFilter);
    // Throws std::out_of_range("onMergeAction") for a value outside the enum, before anything changes.
    void AddMeshes(OnMergeAction onMergeAction);
    virtual void AddMeshFilterToContainer(engine::MeshFilter& meshFilter, MeshArrays& meshArrays,
                                          const engine::Matrix4x4& worldToLocal);

    std::unique_ptr<MaterialGroupContainer> GetNewMaterialGroupContainer(engine::Transform* parentTransform);
    void EnsureSubMeshAdditionsExistAt(int index);
    void EnsureSubMeshContainerExistAt(int index);
    void EnsureEntriesExistAt(int index);
    int GetContainerSpace(int index) const;
    int GetFreeContainerIndex(int vertexCount);

private:
    void MergeAddition(MaterialGroupContainer& container, MaterialGroupAddition& addition, OnMergeAction onMergeAction);
};

} // namespace quarnis::Vanto::Render
