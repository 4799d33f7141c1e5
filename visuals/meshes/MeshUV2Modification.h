#pragma once
// Channel 0 unchanged and the mesh origin's (x, z) in channel 1; merge only: the direct forms throw std::logic_error
// (not implemented).

#include "visuals/meshes/UVModificationBase.h"

#include "engine/math/Vector2.h"

namespace quarnis::Vanto::Render::MeshModification {

class MeshUV2Modification : public UVModificationBase {
public:
    void Apply(const engine::Mesh& srcMesh, engine::Mesh& destMesh, const engine::Matrix4x4* meshLocalToWorld) override;
    void Apply(engine::Mesh& mesh, const engine::Matrix4x4* meshLocalToWorld) override;
    void Apply(engine::MeshFilter& meshFilter) override;
    void Reset(engine::MeshFilter& meshFilter) override;
    using UVModificationBase::Apply;

protected:
    MeshMerge::AppendChannels MergeChannels() const override;
};

} // namespace quarnis::Vanto::Render::MeshModification
