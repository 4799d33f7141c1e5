/*
 * Keeps returned records in a process-wide pool, which hands out the last one returned first and
 * which the registered callback empties.
 */
#include "visuals/meshes/SubMeshDetail.h"

#include "engine/core/Statics.h"

#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

std::vector<std::shared_ptr<SubMeshDetail>>& Pool() {
    static std::vector<std::shared_ptr<SubMeshDetail>> pool;
    return pool;
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.MeshMerge.SubMeshDetailPool", [] { Pool().clear(); });
    return true;
}();

} // namespace

void SubMeshDetail::SetValues(DoubleShortID pathID, int vertexStart, int vertexCount, int indexStart, int indexCount,
                              int meshIndex) {
    PathID = pathID;
    VertexStart = vertexStart;
    VertexCount = vertexCount;
    IndexStart = indexStart;
    IndexCount = indexCount;
    MeshIndex = meshIndex;
}

// A recycled record is reset in full, so no old range or deletion mark survives and Dispose
// accepts it again.
std::shared_ptr<SubMeshDetail> SubMeshDetail::GetMergedSubMeshInfo() {
    if (Pool().empty()) return std::make_shared<SubMeshDetail>();
    std::shared_ptr<SubMeshDetail> detail = std::move(Pool().back());
    Pool().pop_back();
    *detail = SubMeshDetail{};
    return detail;
}

// The IsReleased check keeps a record from entering the pool twice, which would hand it to two
// users. Other copies of the pointer stay valid but may later describe another mesh.
void SubMeshDetail::Dispose(std::shared_ptr<SubMeshDetail> detail) {
    if (!detail || detail->IsReleased) return;
    detail->IsReleased = true;
    Pool().push_back(std::move(detail));
}

int SubMeshDetail::PooledCount() { return static_cast<int>(Pool().size()); }

} // namespace quarnis::Vanto::Render::MeshMerge
