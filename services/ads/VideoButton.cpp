/*
 * Carries a rewarded video from click to result. Awake settles the location id and the click
 * listener, OnShow and OnHide bracket the availability subscription, and OnClick subscribes to
 * results once a video has started. OnRewardedVideoResult ends that subscription and calls
 * OnVideoWatched or OnVideoCanceled, which dispatch their signal and then refresh the state.
 */
#include "services/ads/VideoButton.h"

#include "services/ads/IAds.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

#include <limits>

namespace quarnis {

ENGINE_REGISTER_TYPE(VideoButton, "Quarnis.VideoButton", "Quarnis", AViewBehaviour);

bool VideoButton::IsRewardedVideoReady() const {
    const IAds* ads = Service<IAds>();
    return ads != nullptr && ads->IsRewardedVideoReady();
}

bool VideoButton::IsRewardedVideoTurnedOff() const {
    const IAds* ads = Service<IAds>();
    return ads != nullptr && ads->IsRewardedVideoTurnedOff();
}

// Turned off has no state of its own: it passes false, which shows as Loading while the device is
// online.
void VideoButton::UpdateState() { UpdateState(IsRewardedVideoReady() && !IsRewardedVideoTurnedOff()); }

void VideoButton::UpdateState(bool ready) {
    VideoButtonState state = ready ? VideoButtonState::Ready : VideoButtonState::Loading;
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        state = VideoButtonState::Unavailable;
    }
    if (AMultiStateBehaviour* availability = _AvailabilityState.Get()) availability->ApplyState(state);
}

void VideoButton::OnClick() {
    IAds* ads = Service<IAds>();
    if (ads == nullptr || !ads->ShowRewardedVideoIfReady(LocationID())) {
        OnFailedToStartVideo();
        return;
    }
    // Unique: a second video started while waiting still reports once.
    ads->OnRewardedVideoResultSignal().AddListener(ResultListener());
    UpdateState(false);
}

void VideoButton::OnRewardedVideoAvailabilityChanged(bool isAvailable) {
    // The signal carries availability only, so whether videos are turned off has to be asked
    // separately.
    UpdateState(isAvailable && !IsRewardedVideoTurnedOff());
}

void VideoButton::OnRewardedVideoResult(std::string locationID, bool finished) {
    // Compared with the id held now: changing it while a video is playing makes that video's
    // result be ignored.
    if (locationID != LocationID()) return;
    // Removed before the signals go out, so a handler that starts another video at once keeps its
    // new subscription.
    if (IAds* ads = Service<IAds>()) ads->OnRewardedVideoResultSignal().RemoveListener(ResultListener());
    if (finished) {
        OnVideoWatched();
    } else {
        OnVideoCanceled();
    }
}

void VideoButton::Awake() {
    AViewBehaviour::Awake();
    // An id set beforehand is kept. The random one makes it unlikely that two buttons without an
    // id answer to each other's videos.
    if (_UniqueLocationID.empty()) {
        _UniqueLocationID =
            std::to_string(engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    if (!_Button) _Button = GetComponent<engine::Button>();
    // Attached from Awake until OnDestroy, so hiding the button does not remove it.
    if (engine::Button* button = _Button.Get()) button->OnClick().AddListener(ClickListener());
}

void VideoButton::OnShow() {
    AViewBehaviour::OnShow();
    if (IAds* ads = Service<IAds>()) ads->OnRewardedVideoAvailabilityChangeSignal().AddListener(AvailabilityListener());
    UpdateState();
}

void VideoButton::OnHide() {
    AViewBehaviour::OnHide();
    // A pending result subscription stays: a video that is playing still reports to the button.
    if (IAds* ads = Service<IAds>())
        ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(AvailabilityListener());
}

void VideoButton::OnDestroy() {
    if (engine::Button* button = _Button.Get()) button->OnClick().RemoveListener(ClickListener());
    // The result subscription can outlive OnHide, so it must end here, or the service would keep a
    // callback to a destroyed button.
    if (IAds* ads = Service<IAds>()) {
        ads->OnRewardedVideoAvailabilityChangeSignal().RemoveListener(AvailabilityListener());
        ads->OnRewardedVideoResultSignal().RemoveListener(ResultListener());
    }
    AViewBehaviour::OnDestroy();
}

void VideoButton::OnFailedToStartVideo() {
    _signalVideoNotAvailable.Dispatch();
    UpdateState();
}

void VideoButton::OnVideoWatched() {
    // Dispatched before the refresh, so whatever a handler changes in the service's readiness is
    // already reflected in the state.
    _signalVideoWatched.Dispatch();
    UpdateState();
}

void VideoButton::OnVideoCanceled() {
    _signalVideoCanceled.Dispatch();
    UpdateState();
}

} // namespace quarnis
