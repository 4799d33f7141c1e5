#pragma once
// One container of the incremental merger: the mesh component of its scene object, the records of
// the meshes it holds in order, and its sizes after the last rebuild.

#include "visuals/meshes/SubMeshDetail.h"

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

class SubMeshContainer {
public:
    explicit SubMeshContainer(engine::MeshFilter* meshFilter);

    // Absent until the first mesh is added.
    std::unique_ptr<std::vector<std::shared_ptr<SubMeshDetail>>> SubMeshInfos;
    std::uint16_t ID = 0;
    engine::Ref<engine::MeshFilter> MeshFilter;
    int VertexCount = 0;
    int IndexCount = 0;
    int MeshCount = 0;

    // The container's mesh; null when its component is gone.
    engine::Mesh* MergedMesh() const;

    void AddValues(int vertCount, int triCount, int meshCount);
    void SetValues(int vertCount, int triCount, int meshCount);
};

} // namespace quarnis::Vanto::Render::MeshMerge
