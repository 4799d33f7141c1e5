#pragma once
// What a finished run hands to the after-level and after-event windows and to its own finish.

#include "combat/units/RunResultType.h"

#include <memory>

namespace quarnis {

class IGameBundle;

struct AfterLevelContext {
    RunResultType Result = RunResultType::Completed;
    float MaxExp = 0.0f;
    float CurrentExp = 0.0f;
    int Level = 0;
    // The room being played: the next room number - 1.
    int CurrentStage = 0;
    int CurrentStageSegment = 0;
    std::shared_ptr<IGameBundle> GameBundle;
    int CompletedPercentage = 0;
    int CurrentStageCompletedPercentage = 0;
};

} // namespace quarnis
