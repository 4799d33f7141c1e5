/*
 * Gives each container an ID from a process-wide 16-bit counter, which wraps from 65535 to 0 and
 * which the registered callback sets back to 0, and keeps the container's sizes current.
 */
#include "visuals/meshes/SubMeshContainer.h"

#include "engine/core/Statics.h"

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

std::uint16_t& Counter() {
    static std::uint16_t counter = 0;
    return counter;
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.MeshMerge.SubMeshContainer", [] { Counter() = 0; });
    return true;
}();

} // namespace

SubMeshContainer::SubMeshContainer(engine::MeshFilter* meshFilter) : ID(Counter()++), MeshFilter(meshFilter) {}

engine::Mesh* SubMeshContainer::MergedMesh() const {
    engine::MeshFilter* filter = MeshFilter.Get();
    return filter != nullptr ? filter->SharedMesh().get() : nullptr;
}

void SubMeshContainer::AddValues(int vertCount, int triCount, int meshCount) {
    VertexCount += vertCount;
    IndexCount += triCount;
    MeshCount += meshCount;
}

// `triCount` is a number of indices: ApplyUpdate passes the length of the triangle list, so two
// triangles count as 6.
void SubMeshContainer::SetValues(int vertCount, int triCount, int meshCount) {
    VertexCount = vertCount;
    IndexCount = triCount;
    MeshCount = meshCount;
}

} // namespace quarnis::Vanto::Render::MeshMerge
