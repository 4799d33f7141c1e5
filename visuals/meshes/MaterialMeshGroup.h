#pragma once
// Everything the incremental merger keeps for one material: the ids of its meshes, the queue of
// additions, the containers and the records of where each mesh sits. An application places each
// queued mesh first-fit into the containers (opening new ones as needed), does the on-merge action
// to its source and rebuilds the containers that changed, all sharing one set of work arrays.

#include "visuals/meshes/EnqueuedMesh.h"
#include "visuals/meshes/MergedMeshID.h"
#include "visuals/meshes/OnMergeAction.h"
#include "visuals/meshes/SubMeshContainer.h"
#include "visuals/meshes/SubMeshDetail.h"

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

// Creates a container object under the parent for the material and returns its mesh component.
using MeshContainerFactory =
    std::function<engine::MeshFilter*(engine::Transform*, const std::shared_ptr<engine::Material>&)>;

class MaterialMeshGroup {
public:
    MaterialMeshGroup(std::shared_ptr<engine::Material> material, engine::Transform* parentTransform,
                      MeshContainerFactory factoryMethod, bool initializeFirstContainer);

    std::uint16_t ID() const { return _id; }
    std::shared_ptr<engine::Material> Material;
    engine::Transform* ParentTransform = nullptr;
    MeshContainerFactory ContainerFactory;
    // Made on first use.
    std::unique_ptr<std::unordered_map<std::uint32_t, std::shared_ptr<SubMeshDetail>>> SubMeshInfoDictionary;
    std::vector<std::unique_ptr<SubMeshContainer>> SubMeshContainers;
    std::vector<EnqueuedMesh> SubMeshAdditions;
    bool DirtyFlag() const { return _dirtyFlag; }

    MergedMeshID GetNewMeshID();
    std::unique_ptr<SubMeshContainer> GetNewMaterialGroupContainer();
    // The modification is not owned and must outlive the application.
    MergedMeshID EnqueueMesh(engine::MeshFilter& meshFilter, MeshModification::IMeshModification* meshModification);
    MergedMeshID EnqueueMesh(std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix,
                             MeshModification::IMeshModification* meshModification);
    void RegisterEnqueuedMesh(EnqueuedMesh enqueuedMesh, std::uint32_t subMeshID);
    // Marks a queued or merged mesh; a queued one also leaves the queue, so it is never copied.
    bool EnqueueMeshRemoval(MergedMeshID mergedMeshID);
    // Throws std::out_of_range("onMergeAction") for a value outside the enum, before anything changes.
    void Apply(const engine::Matrix4x4* containerWorldToLocal, OnMergeAction onMergeAction);

    // The last group id handed out in the process.
    static std::uint16_t CurrentGroupID();
    static void SetCurrentGroupID(std::uint16_t id);

private:
    static void DoOnMergeAction(const EnqueuedMesh& entry, OnMergeAction onMergeAction);

    std::uint16_t _id = 0;
    std::uint32_t _currentSubMeshID = 0;
    bool _dirtyFlag = false;
};

} // namespace quarnis::Vanto::Render::MeshMerge
