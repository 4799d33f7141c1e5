#pragma once
// The record of a mesh as its renderer draws it: its vertices once, in world space as `place` puts
// them, with their colours (white without) and first UVs (zero without), then one draw per sub-mesh
// that has a material slot (at least the first), each with its indices and material. A slot whose
// material was destroyed draws nothing; an empty sub-mesh neither.

#include "engine/render/FrameRecord.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>

namespace engine {

template <class Place>
void WriteMeshDraws(const Renderer& renderer, const Mesh& mesh, const DrawRecord& common,
                    FrameRecord::MeshWriter& writer, Place&& place) {
    const int subMeshes = std::min(mesh.SubMeshCount(), std::max(1, renderer.MaterialCount()));
    bool written = false;
    DrawRecord draw = common;
    draw.kind = DrawKind::Mesh;
    for (int s = 0; s < subMeshes; ++s) {
        const std::shared_ptr<Material>& material = renderer.SharedMaterialAt(s);
        const std::span<const int> indices = mesh.Indices(s);
        if ((material && material->IsDestroyed()) || indices.empty()) continue;
        if (!written) {
            written = true;
            std::vector<MeshVertex>& vertices = writer.Vertices();
            draw.firstVertex = static_cast<std::uint32_t>(vertices.size());
            const std::vector<Vector3>& positions = mesh.Vertices();
            const std::vector<Color32>& colors = mesh.Colors32();
            const std::vector<Vector2>& uvs = mesh.UVs(0);
            for (std::size_t i = 0; i < positions.size(); ++i) {
                MeshVertex& v = vertices.emplace_back();
                v.position = place(i, positions[i]);
                if (!colors.empty()) v.color = colors[i];
                if (!uvs.empty()) v.uv = uvs[i];
            }
            draw.vertexCount = static_cast<std::uint32_t>(positions.size());
        }
        std::vector<std::uint32_t>& out = writer.Indices();
        draw.firstIndex = static_cast<std::uint32_t>(out.size());
        for (int index : indices) out.push_back(static_cast<std::uint32_t>(index));
        draw.indexCount = static_cast<std::uint32_t>(indices.size());
        draw.subMesh = s;
        draw.material = material ? material->Id() : ObjectId{};
        draw.materialIndex = writer.ListMaterial(material.get());
        writer.Add(draw);
    }
}

} // namespace engine
