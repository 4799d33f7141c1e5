#pragma once
// The tutorials service placed in a scene: starts a step list by placing a copy of the controller's
// template under the window service's top layer. The game stores the flags.

#include "view/tutorials/ATutorialController.h"
#include "view/tutorials/ITutorialsManager.h"

#include "core/services/AServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

class ATutorialsManager : public AServiceManager<ITutorialsManager>, public ITutorialsManager {
public:
    std::shared_ptr<engine::Template> TutorialTemplate;

    ATutorialController* TutorialInstance() const { return _tutorialInstance.Get(); }

    bool TryStartTutorialIfReady(const std::shared_ptr<ATutorialStepList>& stepList,
                                 const FinishedCallback& onFinishedCallback) override;
    bool IsTutorialActive() const override { return _tutorialInstance.IsAlive(); }
    base::signals::Signal<>& TutorialInitialized() override { return _tutorialInitialized; }
    base::signals::Signal<>& TutorialDeactivated() override { return _tutorialDeactivated; }

    template <class V>
    void Fields(V& v) {
        v("TutorialTemplate", TutorialTemplate);
    }

protected:
    ATutorialsManager() = default;

private:
    engine::Ref<ATutorialController> _tutorialInstance;
    base::signals::Signal<> _tutorialInitialized;
    base::signals::Signal<> _tutorialDeactivated;
};

} // namespace quarnis
