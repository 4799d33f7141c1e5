#pragma once
// One queued addition of the incremental merger: the mesh, its placement read when it was queued,
// its record, an optional modification and the source component (none for a bare mesh).

#include "visuals/meshes/IMeshModification.h"
#include "visuals/meshes/MergedMeshID.h"
#include "visuals/meshes/SubMeshDetail.h"

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <memory>

namespace quarnis::Vanto::Render::MeshMerge {

struct EnqueuedMesh {
    EnqueuedMesh(std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix,
                 std::shared_ptr<MeshMerge::SubMeshDetail> subMeshDetail,
                 MeshModification::IMeshModification* meshModification);
    // The component's shared mesh at its transform's placement, read now.
    EnqueuedMesh(engine::MeshFilter& filter, std::shared_ptr<MeshMerge::SubMeshDetail> subMeshDetail,
                 MeshModification::IMeshModification* meshModification);
    // The same two, making the record for an id.
    EnqueuedMesh(std::shared_ptr<engine::Mesh> mesh, const engine::Matrix4x4& localToWorldMatrix, MergedMeshID id,
                 MeshModification::IMeshModification* meshModification);
    EnqueuedMesh(engine::MeshFilter& filter, MergedMeshID id, MeshModification::IMeshModification* meshModification);

    // Sizes in a container: the modification's final counts, else the mesh's own.
    static std::shared_ptr<MeshMerge::SubMeshDetail>
    MakeDetail(const engine::Mesh& mesh, MergedMeshID id, const MeshModification::IMeshModification* meshModification);

    engine::Ref<engine::MeshFilter> Filter;
    bool HasFilter = false;
    std::shared_ptr<engine::Mesh> Mesh;
    engine::Matrix4x4 LocalToWorldMatrix;
    std::shared_ptr<MeshMerge::SubMeshDetail> SubMeshDetail;
    // Not owned: the caller keeps it alive until the application.
    MeshModification::IMeshModification* MeshModification = nullptr;
};

} // namespace quarnis::Vanto::Render::MeshMerge
