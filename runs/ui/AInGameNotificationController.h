#pragma once
// The component at the root of an in-run pop-up: plays the pop-up's animation on a sequencer and
// reports its end once through OnComplete. A pop-up destroyed before then kills its animation and
// reports nothing.

#include "view/sequencer/ISequenceAction.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace quarnis {
class ISequencer;
}

namespace quarnis::Entities::InGameNotifications {

class AInGameNotificationController : public engine::ScriptBehaviour {
public:
    using CompleteSignal = base::signals::Signal<AInGameNotificationController*>;

    CompleteSignal& OnComplete() { return _onComplete; }
    std::shared_ptr<TweenSequenceAction> SequenceAction;

    virtual void StartAnimation(ISequencer* sequencer) = 0;
    // Kills the running animation without completing it; nothing is reported.
    void StopAnimation();

    template <class V>
    void Fields(V&) {}

protected:
    AInGameNotificationController() = default;

    // Plays the sequence: the existing action re-armed with it (back on the sequencer when the reset
    // asks for it), else a new action, either way heard at its completion.
    void Play(ISequencer* sequencer, platform::tween::Tween sequence);
    // The action made for a new animation; a pop-up may give its own kind.
    virtual std::shared_ptr<TweenSequenceAction> MakeAction(platform::tween::Tween sequence);
    void OnDestroy() override;

private:
    void OnSequenceComplete(ISequenceAction& action);
    base::runtime::Delegate<void(ISequenceAction&)> CompleteHandler() {
        return base::runtime::Delegate<void(ISequenceAction&)>::Bind(
            this, &AInGameNotificationController::OnSequenceComplete);
    }

    CompleteSignal _onComplete;
};

} // namespace quarnis::Entities::InGameNotifications
