/*
 * Plans the rebuild of one container and then carries it out. The constructor splits the recorded
 * meshes into those that stay and those marked for deletion, TryToAddNewMesh reserves room on top
 * of what stays, and ApplyUpdate reads the mesh back, closes the gaps, appends and writes the
 * result. The container and its mesh do not change before ApplyUpdate. SubMeshInfos has to keep
 * the order of the data in the mesh, since the gaps are closed from front to back.
 */
#include "visuals/meshes/SubMeshContainerUpdater.h"

#include "visuals/meshes/MeshAppend.h"

#include <algorithm>

namespace quarnis::Vanto::Render::MeshMerge {

// Deletion marks have to be set before this runs, because a record marked later has been counted
// as staying.
SubMeshContainerUpdater::SubMeshContainerUpdater(SubMeshContainer& targetContainer)
    : _targetContainer(&targetContainer) {
    if (!targetContainer.SubMeshInfos) return;
    for (const std::shared_ptr<SubMeshDetail>& detail : *targetContainer.SubMeshInfos) {
        if (detail->IsMarkedForDeletion) {
            _removingVertexCount += detail->VertexCount;
            _removingIndexCount += detail->IndexCount;
            _removingMeshCount += 1;
            _hasMeshesToRemove = true;
            _needsUpdate = true;
        } else {
            _currentVertexCount += detail->VertexCount;
            _currentIndexCount += detail->IndexCount;
            _currentMeshCount += 1;
        }
    }
}

// Room is measured against what stays, so marked meshes already make place: with 60,000 vertices
// of which 10,000 are marked, a mesh of 15,535 still fits and one of 15,536 is refused. The record
// must carry its counts by now, and only the address of `newMesh` is kept, so it has to outlive
// ApplyUpdate.
bool SubMeshContainerUpdater::TryToAddNewMesh(const EnqueuedMesh& newMesh) {
    if (newMesh.SubMeshDetail->VertexCount + _currentVertexCount > kMaxVertexCount) return false;
    if (!_additions) _additions = std::make_unique<std::vector<const EnqueuedMesh*>>();
    _additions->push_back(&newMesh);
    _currentVertexCount += newMesh.SubMeshDetail->VertexCount;
    _currentIndexCount += newMesh.SubMeshDetail->IndexCount;
    _currentMeshCount += 1;
    _needsUpdate = true;
    return true;
}

void SubMeshContainerUpdater::ApplyUpdate(const engine::Matrix4x4* worldToLocalMatrix, MeshArrays* meshArrays) {
    if (!_needsUpdate) return;
    engine::Mesh* mesh = _targetContainer->MergedMesh();
    if (mesh == nullptr) return;
    std::unique_ptr<MeshArrays> own;
    if (meshArrays == nullptr) {
        own = std::make_unique<MeshArrays>(_currentVertexCount, _currentIndexCount);
        meshArrays = own.get();
    }
    // Comes before the additions, which go in behind the meshes that stay. With no records it
    // leaves the arrays as they are, so arrays passed in for an empty container have to arrive
    // empty.
    CopyExistingMeshes(*meshArrays);
    if (_additions) {
        if (!_targetContainer->SubMeshInfos) {
            _targetContainer->SubMeshInfos = std::make_unique<std::vector<std::shared_ptr<SubMeshDetail>>>();
            _targetContainer->SubMeshInfos->reserve(_additions->size());
        }
        for (const EnqueuedMesh* addition : *_additions) AddMeshToContainer(*addition, *meshArrays, worldToLocalMatrix);
    }
    WriteMesh(*mesh, *meshArrays);
    _targetContainer->SetValues(static_cast<int>(meshArrays->Vertices.size()),
                                static_cast<int>(meshArrays->Triangles.size()), meshArrays->MeshOffset);
    _needsUpdate = false;
}

void SubMeshContainerUpdater::CopyExistingMeshes(MeshArrays& a) {
    std::vector<std::shared_ptr<SubMeshDetail>>* records = _targetContainer->SubMeshInfos.get();
    if (records == nullptr || records->empty()) return;
    const engine::Mesh& mesh = *_targetContainer->MergedMesh();
    mesh.GetVertices(a.Vertices);
    mesh.GetNormals(a.Normals);
    mesh.GetUVs(0, a.Uvs);
    mesh.GetUVs(1, a.EmptyUvs2());
    mesh.GetUVs(2, a.EmptyUvs3());
    mesh.GetIndices(a.Triangles, 0);
    mesh.GetColors(a.Color32);
    if (!_hasMeshesToRemove) {
        a.VertexOffset = static_cast<int>(a.Vertices.size());
        a.TriangleOffset = static_cast<int>(a.Triangles.size());
        a.MeshOffset = static_cast<int>(records->size());
        return;
    }
    // Data in front of the first marked mesh is already in place. With meshes of 100, 50 and 30
    // vertices and the second marked, VertexOffset becomes 100 and the third, which started at
    // 150, moves there.
    bool foundRemoved = false;
    for (const std::shared_ptr<SubMeshDetail>& detail : *records) {
        if (detail->IsMarkedForDeletion) {
            if (!foundRemoved) {
                foundRemoved = true;
                a.VertexOffset = detail->VertexStart;
                a.TriangleOffset = detail->IndexStart;
                a.MeshOffset = detail->MeshIndex;
            }
            continue;
        }
        if (foundRemoved) a.CopyMeshToCurrentOffset(*detail);
    }
    // Erased only now, because the loop above needs the starts of the marked records. Records are
    // shared, so other holders can see IsReleased.
    std::erase_if(*records, [](const std::shared_ptr<SubMeshDetail>& detail) {
        if (!detail->IsMarkedForDeletion) return false;
        detail->IsReleased = true;
        return true;
    });
    a.CutOffUnusedListRange();
}

void SubMeshContainerUpdater::AddMeshToContainer(const EnqueuedMesh& addition, MeshArrays& a,
                                                 const engine::Matrix4x4* containerWorldToLocal) {
    SubMeshDetail* detail = addition.SubMeshDetail.get();
    if (addition.MeshModification != nullptr) {
        if (containerWorldToLocal != nullptr)
            addition.MeshModification->Apply(*addition.Mesh, detail, &a, addition.LocalToWorldMatrix,
                                             *containerWorldToLocal);
        else
            addition.MeshModification->Apply(*addition.Mesh, detail, &a, addition.LocalToWorldMatrix);
    } else {
        // Applied right to left: source space to world, then world to container.
        const engine::Matrix4x4 transform = containerWorldToLocal != nullptr
                                                ? *containerWorldToLocal * addition.LocalToWorldMatrix
                                                : addition.LocalToWorldMatrix;
        AppendMesh(*addition.Mesh, detail, &a, transform, AppendChannels{});
    }
    // Goes to the end, as its data did, which keeps the order CopyExistingMeshes relies on.
    _targetContainer->SubMeshInfos->push_back(addition.SubMeshDetail);
    detail->IsMerged = true;
}

void SubMeshContainerUpdater::WriteMesh(engine::Mesh& mesh, MeshArrays& a) {
    // Colors and UV channels 1 and 2 are set only when present, so clearing keeps old ones from
    // staying behind.
    if (mesh.VertexCount() > 0) mesh.Clear();
    mesh.SetVertices(a.Vertices);
    mesh.SetNormals(a.Normals);
    if (!a.Color32.empty()) mesh.SetColors(a.Color32);
    mesh.SetUVs(0, a.Uvs);
    if (a.IsUV2Set()) mesh.SetUVs(1, a.Uvs2());
    if (a.IsUV3Set()) mesh.SetUVs(2, a.Uvs3());
    if (mesh.SubMeshCount() < 1) mesh.SetSubMeshCount(1);
    mesh.SetTriangles(a.Triangles, 0);
}

} // namespace quarnis::Vanto::Render::MeshMerge
