#pragma once
// A popup task of the play view's queue that starts a tutorial in the next frame, or once no window is
// open any more: the task is done when that tutorial finishes, or at once when it could not start (not
// ready, no service, another running).

#include "view/game/AQueueableTask.h"
#include "view/tutorials/ATutorialStepList.h"

#include <memory>

namespace quarnis {

class TutorialStartTriggerTask : public AQueueableTask {
public:
    using AQueueableTask::AQueueableTask;

    // Designer setting.
    std::shared_ptr<ATutorialStepList> tutorialPreset;

    void Execute() override;

    template <class V>
    void Fields(V& v) {
        AQueueableTask::Fields(v);
        v("tutorialPreset", tutorialPreset);
    }

private:
    void TryStart();
};

} // namespace quarnis
