#pragma once
// What the UV modifications share: the counts, the merge append and the direct forms, each class
// choosing only which channels it writes and with what.

#include "visuals/meshes/IMeshModification.h"
#include "visuals/meshes/MeshAppend.h"

namespace quarnis::Vanto::Render::MeshModification {

class UVModificationBase : public IMeshModification {
public:
    int GetFinalVertexCount(const engine::Mesh& mesh) const override { return mesh.VertexCount(); }
    int GetFinalIndexCount(const engine::Mesh& mesh) const override { return mesh.GetIndexCount(0); }
    void Apply(const engine::Mesh& srcMesh, engine::Mesh& destMesh, const engine::Matrix4x4* meshLocalToWorld) override;
    void Apply(engine::Mesh& mesh, const engine::Matrix4x4* meshLocalToWorld) override {
        Apply(mesh, mesh, meshLocalToWorld);
    }
    void Apply(engine::MeshFilter& meshFilter) override;
    void Reset(engine::MeshFilter& meshFilter) override;
    void Apply(const engine::Mesh& mesh, MeshMerge::SubMeshDetail* subMeshDetail, MeshMerge::MeshArrays* meshArrays,
               const engine::Matrix4x4& meshLocalToWorld, const engine::Matrix4x4& containerWorldToLocal) override {
        Apply(mesh, subMeshDetail, meshArrays, containerWorldToLocal * meshLocalToWorld);
    }
    void Apply(const engine::Mesh& mesh, MeshMerge::SubMeshDetail* subMeshDetail, MeshMerge::MeshArrays* meshArrays,
               const engine::Matrix4x4& meshTransform) override {
        MeshMerge::AppendMesh(mesh, subMeshDetail, meshArrays, meshTransform, MergeChannels());
    }
    // Channel 0 of `destMesh` back from `srcMesh`; channels 1 and 2 keep what an apply wrote.
    static void Reset(const engine::Mesh& srcMesh, engine::Mesh& destMesh);

protected:
    virtual MeshMerge::AppendChannels MergeChannels() const = 0;
    virtual MeshMerge::AppendChannels DirectChannels() const { return MergeChannels(); }
    // Whether Apply(meshFilter) passes the component's local-to-world matrix.
    virtual bool FilterUsesMatrix() const { return false; }
};

} // namespace quarnis::Vanto::Render::MeshModification
