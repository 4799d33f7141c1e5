#pragma once
// The base of one on-screen notification item. A concrete item supplies its view and its animation
// (SequenceAction), hooks SequenceCompleteHandler() into the animation's completion, and thereby
// raises OnComplete once the item has played out. Items are pooled by the manager and reused.

#include "view/sequencer/ISequenceAction.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <string>

namespace quarnis {

class ISequencer;
class InGameNotificationView;

class AInGameNotificationController : public engine::ScriptBehaviour {
public:
    using CompleteSignal = base::signals::Signal<AInGameNotificationController&>;

    CompleteSignal& OnComplete() { return _onComplete; }

    virtual InGameNotificationView* View() = 0;
    // Plays the item on the sequencer; the sound name is the manager's default sound.
    virtual void StartAnimation(ISequencer* sequencer, const std::string& onCompleteSoundName) = 0;

    // Unhooks itself from the action's completion and raises OnComplete with this item.
    void OnSequenceComplete(ISequenceAction& action);

    std::shared_ptr<TweenSequenceAction> SequenceAction;

    // No designer data of its own.
    template <class V>
    void Fields(V&) {}

protected:
    AInGameNotificationController() = default;

    base::runtime::Delegate<void(ISequenceAction&)> SequenceCompleteHandler() {
        return base::runtime::Delegate<void(ISequenceAction&)>::Bind(
            this, &AInGameNotificationController::OnSequenceComplete);
    }

    // Kills an active animation without completing it and drops every OnComplete listener.
    void OnDestroy() override;

private:
    CompleteSignal _onComplete;
};

} // namespace quarnis
