#pragma once
// Rewrites the texture coordinates of a mesh, either directly on a mesh or while the merger appends
// the mesh to a container's work arrays (where the modification does the whole append).

#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace quarnis::Vanto::Render::MeshMerge {
class MeshArrays;
class SubMeshDetail;
} // namespace quarnis::Vanto::Render::MeshMerge

namespace quarnis::Vanto::Render::MeshModification {

class IMeshModification {
public:
    virtual ~IMeshModification() = default;

    virtual int GetFinalVertexCount(const engine::Mesh& mesh) const = 0;
    virtual int GetFinalIndexCount(const engine::Mesh& mesh) const = 0;
    // Writes the modified channels of `srcMesh` into `destMesh`; a null matrix places the origin at (0, 0).
    virtual void Apply(const engine::Mesh& srcMesh, engine::Mesh& destMesh,
                       const engine::Matrix4x4* meshLocalToWorld) = 0;
    virtual void Apply(engine::Mesh& mesh, const engine::Matrix4x4* meshLocalToWorld) = 0;
    // From the component's shared mesh into its own copy.
    virtual void Apply(engine::MeshFilter& meshFilter) = 0;
    // Channel 0 of the component's own mesh back from the shared one.
    virtual void Reset(engine::MeshFilter& meshFilter) = 0;
    // Appends `mesh` with meshTransform = containerWorldToLocal x meshLocalToWorld.
    virtual void Apply(const engine::Mesh& mesh, MeshMerge::SubMeshDetail* subMeshDetail,
                       MeshMerge::MeshArrays* meshArrays, const engine::Matrix4x4& meshLocalToWorld,
                       const engine::Matrix4x4& containerWorldToLocal) = 0;
    virtual void Apply(const engine::Mesh& mesh, MeshMerge::SubMeshDetail* subMeshDetail,
                       MeshMerge::MeshArrays* meshArrays, const engine::Matrix4x4& meshTransform) = 0;
};

} // namespace quarnis::Vanto::Render::MeshModification
