#pragma once
// The view through which the game offers a rewarded video. A click asks the advert service for a video
// under the button's location id; the owner hears by signal whether it was watched, cancelled or could
// not start, and grants its reward itself. While shown, the availability state follows the service.
// Every button with the same location id reacts to the same result.

#include "services/ads/VideoButtonState.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/states/AMultiStateBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace quarnis {

class VideoButton : public AViewBehaviour {
public:
    engine::Button* Button() const { return _Button.Get(); }
    const std::string& LocationID() const { return _UniqueLocationID; }
    void SetLocationID(std::string locationID) { _UniqueLocationID = std::move(locationID); }

    base::signals::Signal<>& SignalVideoNotAvailable() { return _signalVideoNotAvailable; }
    base::signals::Signal<>& SignalVideoWatched() { return _signalVideoWatched; }
    base::signals::Signal<>& SignalVideoCanceled() { return _signalVideoCanceled; }

    // Both false without an advert service.
    bool IsRewardedVideoReady() const;
    bool IsRewardedVideoTurnedOff() const;

    // Ready and not turned off, as the service reports now.
    void UpdateState();
    // Unavailable while the device is offline, else Ready or Loading.
    virtual void UpdateState(bool ready);
    // Asks for a video; without an advert service the video counts as not started.
    virtual void OnClick();

    void OnRewardedVideoAvailabilityChanged(bool isAvailable);
    // Results for another location id are ignored and the button keeps waiting.
    void OnRewardedVideoResult(std::string locationID, bool finished);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_Button", _Button);
        v("_UniqueLocationID", _UniqueLocationID);
        v("_AvailabilityState", _AvailabilityState);
    }

    engine::Ref<engine::Button> _Button;
    std::string _UniqueLocationID;
    engine::Ref<AMultiStateBehaviour> _AvailabilityState;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    virtual void OnFailedToStartVideo();
    virtual void OnVideoWatched();
    virtual void OnVideoCanceled();

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &VideoButton::HandleClick);
    }
    base::signals::Signal<bool>::Callback AvailabilityListener() {
        return base::signals::Signal<bool>::Callback::Bind(this, &VideoButton::OnRewardedVideoAvailabilityChanged);
    }
    base::signals::Signal<std::string, bool>::Callback ResultListener() {
        return base::signals::Signal<std::string, bool>::Callback::Bind(this, &VideoButton::OnRewardedVideoResult);
    }
    void HandleClick() { OnClick(); }

    base::signals::Signal<> _signalVideoNotAvailable;
    base::signals::Signal<> _signalVideoWatched;
    base::signals::Signal<> _signalVideoCanceled;
};

} // namespace quarnis
