#pragma once
// The tutorials service: plays at most one step list at a time on the window service's top layer, and
// answers and records completion flags.

#include "core/services/IService.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class ATutorialStepList;
class TutorialFlag;

class ITutorialsManager : public IService {
public:
    using FinishedCallback = base::runtime::Delegate<void()>;

    // False, and nothing happens, without a list, when it is not ready or while a tutorial runs.
    virtual bool TryStartTutorialIfReady(const std::shared_ptr<ATutorialStepList>& stepList,
                                         const FinishedCallback& onFinishedCallback) = 0;
    virtual bool IsTutorialFlagCompleted(const TutorialFlag& flag) = 0;
    virtual void SetTutorialFlagCompleted(const TutorialFlag& flag, bool completed) = 0;
    virtual bool IsTutorialActive() const = 0;
    virtual base::signals::Signal<>& TutorialInitialized() = 0;
    virtual base::signals::Signal<>& TutorialDeactivated() = 0;
};

} // namespace quarnis
