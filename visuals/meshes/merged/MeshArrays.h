#pragma once
// The arrays one container merge of the one-shot merger writes, with their write offsets.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoneWeight.h"

#include <vector>

namespace quarnis::Vanto::Render {

struct MeshArrays {
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> Normals;
    std::vector<int> Triangles;
    std::vector<engine::Vector2> Uvs;
    std::vector<engine::Matrix4x4> BindPoses;
    std::vector<engine::BoneWeight> BoneWeights;
    int VertOffset = 0;
    int NormOffset = 0;
    int TriOffset = 0;
    int UvOffset = 0;
    int MeshOffset = 0;
};

} // namespace quarnis::Vanto::Render
