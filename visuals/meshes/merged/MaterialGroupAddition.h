#pragma once
// The components waiting for one container of the one-shot merger, with the sums of their meshes.

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace quarnis::Vanto::Render {

struct MaterialGroupAddition {
    std::vector<engine::Ref<engine::MeshFilter>> Filters;
    int VertCount = 0;
    int NormCount = 0;
    int TriCount = 0;
    int UvCount = 0;

    void AddValues(int vertCount, int normCount, int triCount, int uvCount) {
        VertCount += vertCount;
        NormCount += normCount;
        TriCount += triCount;
        UvCount += uvCount;
    }
};

} // namespace quarnis::Vanto::Render
