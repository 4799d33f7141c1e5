#pragma once
// A world definition as the save objects and conditions see it: its save id and its progress record.

#include "persistence/savedata/IWorldProgressData.h"

#include <string>

namespace quarnis {

class IGameWorld {
public:
    virtual ~IGameWorld() = default;
    virtual const std::string& WorldSaveID() const = 0;
    // None while the world's progress is not loaded.
    virtual IWorldProgressData* ProgressData() = 0;
};

} // namespace quarnis
