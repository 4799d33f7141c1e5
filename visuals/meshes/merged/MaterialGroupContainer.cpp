/*
 * Numbers the containers from a process-wide 16-bit counter, which wraps from 65535 to 0 and which
 * the registered callback sets back to 0.
 */
#include "visuals/meshes/merged/MaterialGroupContainer.h"

#include "engine/core/Statics.h"

namespace quarnis::Vanto::Render {
namespace {

std::uint16_t& Counter() {
    static std::uint16_t counter = 0;
    return counter;
}

[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.Render.MaterialGroupContainer", [] { Counter() = 0; });
    return true;
}();

} // namespace

MaterialGroupContainer::MaterialGroupContainer(engine::MeshFilter* meshFilter)
    : ID(Counter()++), MeshFilter(meshFilter) {}

// Adds on top of the present sizes, whereas MergeAddition assigns new totals directly.
void MaterialGroupContainer::AddValues(int vertCount, int normCount, int triCount, int uvCount, int meshCount) {
    VertCount += vertCount;
    NormCount += normCount;
    TriCount += triCount;
    UvCount += uvCount;
    MeshCount += meshCount;
}

} // namespace quarnis::Vanto::Render
