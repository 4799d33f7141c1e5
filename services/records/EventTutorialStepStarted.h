#pragma once
// Triggered on the game's event aggregator when a tutorial enters a step: the step list's analytics id
// and the index of the step.

#include "core/services/IEvent.h"

#include <string>
#include <utility>

namespace quarnis {

class EventTutorialStepStarted : public IEvent {
public:
    EventTutorialStepStarted(std::string type, int stepIndex) : Type(std::move(type)), StepIndex(stepIndex) {}
    std::string Type;
    int StepIndex = 0;
};

} // namespace quarnis
