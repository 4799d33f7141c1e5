#pragma once
// The numbers the after-level window shows and adds: the profile experience a run earns and the rooms
// it reached.

#include "combat/units/RunResultType.h"

namespace quarnis {

class AfterLevelProgress {
public:
    // A completed world earns three times the world's start experience; any other end earns the share of
    // the flow reached plus one, times it, rounded to the nearest integer (halves to even). A flow
    // without rooms counts as no share reached.
    static int ProfileExperienceGained(RunResultType result, int expForWorldStart, int currentStage, int levelCount);
    // The room number the run ended in, never beyond the flow's last room (a finished world's room
    // number may already be past it, or reset for the next world).
    static int RoomsReached(int levelCount, int currentStage);
};

} // namespace quarnis
