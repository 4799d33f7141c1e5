#pragma once
// Rebuilds one container for one application: counts what stays and what leaves, accepts queued
// meshes while the container stays within 65,535 vertices, closes the gaps of removed meshes, appends
// the new ones and writes the container's mesh. A container without changes is not touched.

#include "visuals/meshes/EnqueuedMesh.h"
#include "visuals/meshes/MeshArrays.h"
#include "visuals/meshes/SubMeshContainer.h"

#include "engine/math/Matrix4x4.h"

#include <memory>
#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

class SubMeshContainerUpdater {
public:
    static constexpr int kMaxVertexCount = 65535;

    explicit SubMeshContainerUpdater(SubMeshContainer& targetContainer);

    bool TryToAddNewMesh(const EnqueuedMesh& newMesh);
    // `worldToLocalMatrix` null: the merged vertices stay in world space. Without arrays, makes its own.
    void ApplyUpdate(const engine::Matrix4x4* worldToLocalMatrix, MeshArrays* meshArrays);

    int VertexCount() const { return _currentVertexCount; }
    int IndexCount() const { return _currentIndexCount; }
    int MeshCount() const { return _currentMeshCount; }
    int RemovingVertexCount() const { return _removingVertexCount; }
    int RemovingIndexCount() const { return _removingIndexCount; }
    int RemovingMeshCount() const { return _removingMeshCount; }
    bool NeedsUpdate() const { return _needsUpdate; }

private:
    void CopyExistingMeshes(MeshArrays& meshArrays);
    void AddMeshToContainer(const EnqueuedMesh& addition, MeshArrays& meshArrays,
                            const engine::Matrix4x4* containerWorldToLocal);
    void WriteMesh(engine::Mesh& mesh, MeshArrays& meshArrays);

    SubMeshContainer* _targetContainer;
    std::unique_ptr<std::vector<const EnqueuedMesh*>> _additions;
    int _currentVertexCount = 0;
    int _currentIndexCount = 0;
    int _currentMeshCount = 0;
    int _removingVertexCount = 0;
    int _removingIndexCount = 0;
    int _removingMeshCount = 0;
    bool _hasMeshesToRemove = false;
    bool _needsUpdate = false;
};

} // namespace quarnis::Vanto::Render::MeshMerge
