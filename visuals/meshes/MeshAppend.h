#pragma once
// Appends one source mesh's first sub-mesh to a container's work arrays: indices shifted by the write
// position, positions and normals through a transform (normals made unit length), channel 0 scaled
// and offset, and optionally the mesh origin's (x, z) in channel 1 and a constant in channel 2. Every
// written channel keeps one entry per vertex; what the source lacks is padded.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace quarnis::Vanto::Render::MeshMerge {

class MeshArrays;
class SubMeshDetail;

struct AppendChannels {
    engine::Vector2 uvScale{1.0f, 1.0f};
    engine::Vector2 uvOffset{0.0f, 0.0f};
    bool originInUv2 = false;
    bool constantUv3 = false;
    engine::Vector2 uv3{0.0f, 0.0f};
};

// The point (0, 0, 0) through the matrix, as (x, z); (0, 0) without one.
engine::Vector2 OriginXZ(const engine::Matrix4x4* matrix);

// Throws std::invalid_argument when the arrays or the record are missing.
void AppendMesh(const engine::Mesh& mesh, SubMeshDetail* detail, MeshArrays* arrays,
                const engine::Matrix4x4& meshTransform, const AppendChannels& channels);

} // namespace quarnis::Vanto::Render::MeshMerge
