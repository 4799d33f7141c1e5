#pragma once
// What a play of a sound group gives back: the variation that plays (empty once it is destroyed).

#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Ref.h"

namespace engine {

struct PlaySoundResult {
    Ref<SoundGroupVariation> ActingVariation;
};

} // namespace engine
