#pragma once
// A clip an animator layer plays, with its weight (1: switches do not blend).

#include "engine/render/AnimationClip.h"

#include <memory>

namespace engine {

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

} // namespace engine
