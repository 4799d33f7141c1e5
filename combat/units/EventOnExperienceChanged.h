#pragma once
// The game event the player character triggers when its experience or level changes.

namespace quarnis {

struct EventOnExperienceChanged {
    float Max = 0.0f;     // the current level's threshold
    float Current = 0.0f; // the experience
    int Level = 0;
};

} // namespace quarnis
