#pragma once
// Where one source mesh sits inside its container: its vertex and index ranges and its position among
// the container's meshes, with its merge and removal state. Records can also be taken from a
// process-wide pool and given back with Dispose.

#include "visuals/meshes/DoubleShortID.h"
#include "visuals/meshes/MergedMeshID.h"

#include <memory>

namespace quarnis::Vanto::Render::MeshMerge {

class SubMeshDetail {
public:
    MeshMerge::MergedMeshID MergedMeshID;
    DoubleShortID PathID;
    int VertexStart = 0;
    int VertexCount = 0;
    int IndexStart = 0;
    int IndexCount = 0;
    int MeshIndex = 0;
    bool IsMerged = false;
    bool IsReleased = false;
    bool IsMarkedForDeletion = false;

    void SetValues(DoubleShortID pathID, int vertexStart, int vertexCount, int indexStart, int indexCount,
                   int meshIndex);
    void MarkForDeletion() { IsMarkedForDeletion = true; }

    // A fresh or recycled record from the pool (IsReleased cleared).
    static std::shared_ptr<SubMeshDetail> GetMergedSubMeshInfo();
    // Marks the record released and gives it back to the pool.
    static void Dispose(std::shared_ptr<SubMeshDetail> detail);
    // Records waiting in the pool.
    static int PooledCount();
};

} // namespace quarnis::Vanto::Render::MeshMerge
