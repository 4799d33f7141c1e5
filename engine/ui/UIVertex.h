#pragma once
// One vertex of a UI graphic's mesh: position, 32-bit colour, four texture-coordinate sets, normal and
// tangent. The extra sets (uv1 to uv3) carry what a material's program reads per vertex.

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};

    static UIVertex SimpleVert() { return {}; }
};

} // namespace engine
