#include "visuals/meshes/UVModificationBase.h"

#include "visuals/meshes/MeshModificationWrapper.h"

#include "core/data/TempList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis::Vanto::Render::MeshModification {

void UVModificationBase::Apply(const engine::Mesh& srcMesh, engine::Mesh& destMesh,
                               const engine::Matrix4x4* meshLocalToWorld) {
    const MeshMerge::AppendChannels channels = DirectChannels();
    // One pooled list serves all three channels.
    TempList<engine::Vector2>::Handle scratch = TempList<engine::Vector2>::Get();
    std::vector<engine::Vector2>& uvs = scratch->Items();
    srcMesh.GetUVs(0, uvs);
    for (engine::Vector2& uv : uvs)
        uv = {channels.uvOffset.x + uv.x * channels.uvScale.x, channels.uvOffset.y + uv.y * channels.uvScale.y};
    destMesh.SetUVs(0, uvs);
    const auto count = static_cast<std::size_t>(destMesh.VertexCount());
    if (channels.originInUv2) {
        uvs.assign(count, MeshMerge::OriginXZ(meshLocalToWorld));
        destMesh.SetUVs(1, uvs);
    }
    if (channels.constantUv3) {
        uvs.assign(count, channels.uv3);
        destMesh.SetUVs(2, uvs);
    }
}

namespace {

// The component's own copy becomes its shared mesh once made, so the mesh it showed first is read
// from a wrapper on the same object when there is one: repeated applies then do not compound and a
// reset has something to restore from.
std::shared_ptr<engine::Mesh> SourceOf(engine::MeshFilter& meshFilter) {
    if (auto* wrapper = meshFilter.GetComponent<MeshModificationWrapper>())
        if (wrapper->OriginalMesh()) return wrapper->OriginalMesh();
    return meshFilter.SharedMesh();
}

} // namespace

void UVModificationBase::Apply(engine::MeshFilter& meshFilter) {
    const std::shared_ptr<engine::Mesh> source = SourceOf(meshFilter);
    if (!source) return;
    const std::shared_ptr<engine::Mesh>& own = meshFilter.GetMesh();
    if (FilterUsesMatrix()) {
        const engine::Matrix4x4 matrix = meshFilter.GetTransform()->LocalToWorldMatrix();
        Apply(*source, *own, &matrix);
    } else {
        Apply(*source, *own, nullptr);
    }
}

void UVModificationBase::Reset(engine::MeshFilter& meshFilter) {
    const std::shared_ptr<engine::Mesh> source = SourceOf(meshFilter);
    if (!source) return;
    Reset(*source, *meshFilter.GetMesh());
}

void UVModificationBase::Reset(const engine::Mesh& srcMesh, engine::Mesh& destMesh) {
    TempList<engine::Vector2>::Handle scratch = TempList<engine::Vector2>::Get();
    srcMesh.GetUVs(0, scratch->Items());
    destMesh.SetUVs(0, scratch->Items());
}

} // namespace quarnis::Vanto::Render::MeshModification
