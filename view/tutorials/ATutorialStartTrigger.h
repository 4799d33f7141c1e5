#pragma once
// A view that starts a tutorial: when its preset is ready, it assigns its references and asks the
// tutorials service to play the preset. Its creation links it to no parent view.

#include "view/tutorials/ATutorialReferencesAssigner.h"
#include "view/tutorials/ATutorialStepList.h"

#include <memory>

namespace quarnis {

class ATutorialStartTrigger : public ATutorialReferencesAssigner {
public:
    std::shared_ptr<ATutorialStepList> TutorialPreset;

    virtual void TryStartTutorial();

    template <class V>
    void Fields(V& v) {
        ATutorialReferencesAssigner::Fields(v);
        v("TutorialPreset", TutorialPreset);
    }

protected:
    ATutorialStartTrigger() = default;
    void Awake() override {}
};

// Tries its tutorial in the frame after it is shown.
class TriggerTutorialOnShow : public ATutorialStartTrigger {
protected:
    void OnShow() override;
};

} // namespace quarnis
