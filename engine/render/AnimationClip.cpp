#include "engine/render/AnimationClip.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip, "Engine.AnimationClip", "Engine", Asset);

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, engine::WrapMode wrapMode) {
    if (!(length >= 0.0f) || !std::isfinite(length))
        throw std::invalid_argument("Clip '" + name + "' cannot have a length of " + std::to_string(length));
    auto clip = Asset::CreateInstance<AnimationClip>();
    clip->SetName(std::move(name));
    clip->_length = length;
    clip->_wrapMode = wrapMode;
    return clip;
}

} // namespace engine
