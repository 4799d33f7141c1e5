/*
 * Builds queue entries from a bare mesh with a matrix, or from a component whose mesh and
 * placement are read during construction. The constructors that take an id make a new record
 * through MakeDetail and delegate to those that take a finished one. The sizes in that record are
 * the ones MaterialMeshGroup checks before placing the mesh.
 */
#include "visuals/meshes/EnqueuedMesh.h"

#include "engine/core/Transform.h"

namespace quarnis::Vanto::Render::MeshMerge {

EnqueuedMesh::EnqueuedMesh(std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix,
                           std::shared_ptr<MeshMerge::SubMeshDetail> subMeshDetail,
                           MeshModification::IMeshModification* meshModification)
    : Mesh(std::move(mesh)), LocalToWorldMatrix(localToWorldMatrix), SubMeshDetail(std::move(subMeshDetail)),
      MeshModification(meshModification) {}

EnqueuedMesh::EnqueuedMesh(engine::MeshFilter& filter, std::shared_ptr<MeshMerge::SubMeshDetail> subMeshDetail,
                           MeshModification::IMeshModification* meshModification)
    : Filter(&filter), HasFilter(true), Mesh(filter.SharedMesh()),
      LocalToWorldMatrix(filter.GetTransform()->LocalToWorldMatrix()), SubMeshDetail(std::move(subMeshDetail)),
      MeshModification(meshModification) {}

// The mesh must not be null. It is copied rather than moved into the delegated call because
// MakeDetail dereferences it in the same argument list, whose evaluation order is unspecified.
EnqueuedMesh::EnqueuedMesh(std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix,
                           MergedMeshID id, MeshModification::IMeshModification* meshModification)
    : EnqueuedMesh(mesh, localToWorldMatrix, MakeDetail(*mesh, id, meshModification), meshModification) {}

// The component must already have a shared mesh, since it is dereferenced here.
EnqueuedMesh::EnqueuedMesh(engine::MeshFilter& filter, MergedMeshID id,
                           MeshModification::IMeshModification* meshModification)
    : EnqueuedMesh(filter, MakeDetail(*filter.SharedMesh(), id, meshModification), meshModification) {}

std::shared_ptr<MeshMerge::SubMeshDetail>
EnqueuedMesh::MakeDetail(const engine::Mesh& mesh, MergedMeshID id,
                         const MeshModification::IMeshModification* meshModification) {
    auto detail = std::make_shared<MeshMerge::SubMeshDetail>();
    detail->MergedMeshID = id;
    detail->IsMerged = false;
    detail->VertexCount = meshModification ? meshModification->GetFinalVertexCount(mesh) : mesh.VertexCount();
    // Without a modification only sub-mesh 0 is counted, matching AppendMesh, which reads the
    // indices of that sub-mesh alone.
    detail->IndexCount = meshModification ? meshModification->GetFinalIndexCount(mesh) : mesh.GetIndexCount(0);
    return detail;
}

} // namespace quarnis::Vanto::Render::MeshMerge
