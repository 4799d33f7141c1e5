#pragma once
// A world definition as the save objects, conditions and the volume service see it: its save id, its
// progress record and the sound group of its in-run ambient music.

#include "persistence/savedata/IWorldProgressData.h"

#include <string>

namespace quarnis {

class IGameWorld {
public:
    virtual ~IGameWorld() = default;
    virtual const std::string& WorldSaveID() const = 0;
    // None while the world's progress is not loaded.
    virtual IWorldProgressData* ProgressData() = 0;
    virtual std::string AmbientMusic() const = 0;
};

} // namespace quarnis
