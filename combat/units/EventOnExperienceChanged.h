#pragma once
// The game event the player character triggers when its experience or level changes.

#include "core/services/IEvent.h"

namespace quarnis {

struct EventOnExperienceChanged : IEvent {
    EventOnExperienceChanged() = default;
    EventOnExperienceChanged(float max, float current, int level) : Max(max), Current(current), Level(level) {}

    float Max = 0.0f;     // the current level's threshold
    float Current = 0.0f; // the experience
    int Level = 0;
};

} // namespace quarnis
