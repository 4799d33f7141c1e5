#pragma once
// Scratch lists for reading one mesh at a time; reused for every mesh so a read allocates nothing
// once they have the room.

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

struct TempMeshData {
    std::vector<engine::Vector3> TempVertices;
    std::vector<engine::Vector3> TempNormals;
    std::vector<int> TempIndices;
    std::vector<engine::Vector2> TempUVs;
    std::vector<engine::Color32> TempColor32;
};

} // namespace quarnis::Vanto::Render::MeshMerge
