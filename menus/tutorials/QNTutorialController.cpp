/*
 * Extends the engine's step entry with an analytics event and the speech bubble.
 */
#include "menus/tutorials/QNTutorialController.h"

#include "services/records/EventTutorialStepStarted.h"

#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNTutorialController, "Quarnis.QNTutorialController", "Quarnis", ATutorialController);

void QNTutorialController::EnterStep(QNTutorialStep& step) {
    const std::shared_ptr<StepList> list = TutorialStepList();
    // A list with an empty analytics id plays without events, as does a game without an
    // aggregator; the bubble and the engine's own entry follow in either case.
    if (list && !list->AnalyticsID.empty()) {
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator())
            events->Trigger(EventTutorialStepStarted(list->AnalyticsID, CurrentStepIndex()));
    }
    ShowBubble();
    ATutorialControllerOf<QNTutorialStep>::EnterStep(step);
}

} // namespace quarnis
