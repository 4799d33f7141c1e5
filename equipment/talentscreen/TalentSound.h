#pragma once
// Plays one of the sound model's roles once, without waiting; nothing without a model or a name.

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"

#include <string>

namespace quarnis {

inline void PlayTalentSound(const std::string SoundModel::*role) {
    if (SoundModel* sounds = SoundModel::Instance(); sounds != nullptr && !(sounds->*role).empty())
        engine::SoundMiddleware::PlaySoundOnce(sounds->*role);
}

} // namespace quarnis
