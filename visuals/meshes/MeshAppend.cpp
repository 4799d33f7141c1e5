/*
 * Appends one mesh to the merger's work arrays, placing its vertices and normals with the given
 * matrix, and notes in its record where its slice starts and how long it is. Source channels pass
 * through temporary buffers owned by the arrays, which each append reuses. The running offsets
 * carry over between calls, so successive meshes line up one after another.
 */
#include "visuals/meshes/MeshAppend.h"

#include "visuals/meshes/MeshArrays.h"
#include "visuals/meshes/SubMeshDetail.h"

#include <cmath>
#include <stdexcept>

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

engine::Vector3 Normalised(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector this short has no usable direction, and dividing by its length could give
    // infinities or NaN.
    if (length <= 1e-20f) return {0.0f, 0.0f, 0.0f};
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace

// Drops the height: a pure translation by (3, 7, 5) gives (3, 5).
engine::Vector2 OriginXZ(const engine::Matrix4x4* matrix) {
    if (matrix == nullptr) return {0.0f, 0.0f};
    const engine::Vector3 origin = matrix->MultiplyPoint3x4({0.0f, 0.0f, 0.0f});
    return {origin.x, origin.z};
}

void AppendMesh(const engine::Mesh& mesh, SubMeshDetail* detail, MeshArrays* arrays,
                const engine::Matrix4x4& meshTransform, const AppendChannels& channels) {
    if (arrays == nullptr) throw std::invalid_argument("meshArrays");
    if (detail == nullptr) throw std::invalid_argument("subMeshDetail");
    MeshArrays& a = *arrays;
    TempMeshData& temp = a.TempMeshData;
    const int vertexStart = a.VertexOffset;
    // Has to be taken before any channel grows, since PadChannels receives it below as the state
    // before this mesh.
    const MeshArrays::ChannelMark before = a.Mark();

    mesh.GetIndices(temp.TempIndices, 0);
    // Indices are relative to their own mesh: with 100 vertices already present, index 2 becomes
    // 102.
    for (int index : temp.TempIndices) a.Triangles.push_back(index + vertexStart);
    // Read before the offset advances: after 300 earlier indices, a mesh with 36 starts at 300 and
    // the next one at 336.
    detail->IndexStart = a.TriangleOffset;
    detail->MeshIndex = a.MeshOffset;
    a.TriangleOffset += static_cast<int>(temp.TempIndices.size());
    a.MeshOffset += 1;

    mesh.GetVertices(temp.TempVertices);
    mesh.GetUVs(0, temp.TempUVs);
    const engine::Vector2 origin = OriginXZ(&meshTransform);
    const std::size_t count = temp.TempVertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        a.Vertices.push_back(meshTransform.MultiplyPoint3x4(temp.TempVertices[i]));
        // A source with fewer coordinates than vertices reads (0, 0) for the rest.
        const engine::Vector2 uv = i < temp.TempUVs.size() ? temp.TempUVs[i] : engine::Vector2{0.0f, 0.0f};
        // With offset 0.25 and scale 0.5, a coordinate of 1 lands at 0.75.
        a.Uvs.push_back(
            {channels.uvOffset.x + uv.x * channels.uvScale.x, channels.uvOffset.y + uv.y * channels.uvScale.y});
    }
    if (channels.originInUv2) a.Uvs2().insert(a.Uvs2().end(), count, origin);
    if (channels.constantUv3) a.Uvs3().insert(a.Uvs3().end(), count, channels.uv3);

    mesh.GetColors(temp.TempColor32);
    a.Color32.insert(a.Color32.end(), temp.TempColor32.begin(), temp.TempColor32.end());

    mesh.GetNormals(temp.TempNormals);
    // Scale in the matrix changes the length, so a unit normal doubled by it is brought back to 1.
    for (const engine::Vector3& normal : temp.TempNormals)
        a.Normals.push_back(Normalised(meshTransform.MultiplyVector(normal)));

    detail->VertexStart = vertexStart;
    a.VertexOffset += static_cast<int>(count);
    // Colours and normals were added at the source's own length, which may differ from the vertex
    // count, so padding waits until they are in and VertexOffset includes this mesh.
    a.PadChannels(vertexStart, before);
    // The record covers what was written, even when the source changed since it was queued.
    detail->VertexCount = static_cast<int>(count);
    detail->IndexCount = static_cast<int>(temp.TempIndices.size());
}

} // namespace quarnis::Vanto::Render::MeshMerge
