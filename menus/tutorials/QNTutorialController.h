#pragma once
// The game's tutorial overlay controller: reports each entered step of a list with an analytics id,
// then shows the step's bubble before the engine enters the step.

#include "menus/tutorials/QNTutorialStep.h"

#include "view/tutorials/ATutorialControllerOf.h"

namespace quarnis {

class QNTutorialController : public ATutorialControllerOf<QNTutorialStep> {
public:
    template <class V>
    void Fields(V& v) {
        ATutorialController::Fields(v);
    }

protected:
    void EnterStep(QNTutorialStep& step) override;
};

} // namespace quarnis
