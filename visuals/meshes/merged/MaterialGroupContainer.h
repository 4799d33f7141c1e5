#pragma once
// One container of the one-shot merger: its mesh component and the sizes merged into it so far.

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>

namespace quarnis::Vanto::Render {

class MaterialGroupContainer {
public:
    explicit MaterialGroupContainer(engine::MeshFilter* meshFilter);

    std::uint16_t ID = 0;
    engine::Ref<engine::MeshFilter> MeshFilter;
    int VertCount = 0;
    int NormCount = 0;
    int TriCount = 0;
    int UvCount = 0;
    int MeshCount = 0;

    void AddValues(int vertCount, int normCount, int triCount, int uvCount, int meshCount);
};

} // namespace quarnis::Vanto::Render
