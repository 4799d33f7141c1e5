/*
 * Fills the window with the offered reward as it is about to open, and closes it with true when
 * the claim button reports a watched video. The reward arrives as the window's context and the
 * result leaves through CloseWindow, so nothing is claimed in this class. The video listener is
 * held from Awake to OnDestroy.
 */
#include "meta/spirit/FloatingSpiritWindowController.h"

#include "services/ads/VideoButton.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "economy/records/IRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(FloatingSpiritWindowController, "Quarnis.FloatingSpiritWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

using Callback = base::signals::Signal<>::Callback;

} // namespace

void FloatingSpiritWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (VideoButton* video = claimButton.Get()) {
        video->SignalVideoWatched().AddListener(Callback::Bind(this, &FloatingSpiritWindowController::OnVideoWatched));
        // Set only when a listener was really added, so OnDestroy has nothing to remove if there
        // was no claim button.
        _hooked = true;
    }
}

void FloatingSpiritWindowController::OnDestroy() {
    if (_hooked)
        if (VideoButton* video = claimButton.Get())
            video->SignalVideoWatched().RemoveListener(
                Callback::Bind(this, &FloatingSpiritWindowController::OnVideoWatched));
    WindowControllerExtended::OnDestroy();
}

void FloatingSpiritWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    RewardInstanceDisplayController* display = rewardDisplay.Get();
    if (display == nullptr) return;
    // Cleaned before the context is looked at: a context without a reward then leaves the display
    // empty instead of showing the previous offer.
    display->CleanDisplay();
    if (const auto* reward = context.As<std::shared_ptr<IRewardInstance>>(); reward != nullptr && *reward)
        display->SetRewardInstance(reward->get());
}

void FloatingSpiritWindowController::OnVideoWatched() { CloseWindow(ObjectValue::Of(true)); }

} // namespace quarnis
