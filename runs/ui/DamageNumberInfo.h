#pragma once
// A damage number shown recently: where and when (unscaled seconds).

#include "engine/math/Vector3.h"

namespace quarnis {

struct DamageNumberInfo {
    engine::Vector3 Position;
    float Time = 0.0f;
};

} // namespace quarnis
