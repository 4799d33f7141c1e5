/*
 * Carries a video's id from ShowIfReady to the watch result through two slots: _watchingVideo
 * while no outcome is known, and _closedAwaitingReward once a close has arrived ahead of the
 * reward. The SDK callbacks hand over to the main thread, where the Handle methods move the id
 * between the slots and dispatch the signals. Update ends a grace that no SDK event has ended.
 * Nothing counts as loaded before InitializeNow has run.
 */
#include "services/ads/mediation/MediationRewardedVideoAds.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "platform/sdk/ads/Mediation.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationRewardedVideoAds, "Vanto.Ads.MediationRewardedVideoAds", "Vanto",
                     engine::ScriptBehaviour);

using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationError;

// Both directions bind the callbacks afresh, so removal relies on a binding of the same object and
// method matching the one that was added.
void MediationRewardedVideoAds::Subscribe(bool subscribe) {
    auto& events = Mediation::RewardedVideo();
    const auto available =
        base::signals::Signal<bool>::Callback::Bind(this, &MediationRewardedVideoAds::OnAvailabilityChanged);
    const auto rewarded =
        base::signals::Signal<std::string>::Callback::Bind(this, &MediationRewardedVideoAds::OnRewarded);
    const auto failed =
        base::signals::Signal<MediationError>::Callback::Bind(this, &MediationRewardedVideoAds::OnShowFailed);
    const auto closed = base::signals::Signal<>::Callback::Bind(this, &MediationRewardedVideoAds::OnClosed);
    if (subscribe) {
        events.AvailabilityChanged.AddListener(available);
        events.Rewarded.AddListener(rewarded);
        events.ShowFailed.AddListener(failed);
        events.Closed.AddListener(closed);
    } else {
        events.AvailabilityChanged.RemoveListener(available);
        events.Rewarded.RemoveListener(rewarded);
        events.ShowFailed.RemoveListener(failed);
        events.Closed.RemoveListener(closed);
    }
    _subscribed = subscribe;
}

void MediationRewardedVideoAds::Initialize(const std::string& appID) {
    // The delay needs a routine, which is started only when the object is active in the hierarchy;
    // otherwise the delay is skipped.
    if (InitDelay > 0.0f && GetSceneObject()->ActiveInHierarchy()) {
        StartRoutine(InitializeAfter(appID));
        return;
    }
    InitializeNow(appID);
}

// Takes the id by value: the coroutine outlives the Initialize call, and a reference could dangle
// after the wait.
engine::Routine MediationRewardedVideoAds::InitializeAfter(std::string appID) {
    const engine::Seconds delay{InitDelay};
    co_await delay;
    InitializeNow(appID);
}

void MediationRewardedVideoAds::InitializeNow(const std::string& appID) {
    // Listening starts before Init, so events raised during it are not missed; the flag keeps a
    // second Initialize from adding the listeners twice.
    if (!_subscribed) Subscribe(true);
    Mediation::Init(appID, {platform::sdk::ads::AdUnit::RewardedVideo});
    _initialized = true;
}

bool MediationRewardedVideoAds::IsLoaded(const std::string&) const {
    return _initialized && Mediation::IsRewardedVideoAvailable();
}

bool MediationRewardedVideoAds::ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) {
    if (!IsLoaded(adTag) || IsWatching()) return false;
    _watchingVideo = uniqueVideoID;
    // Cancels the pending close of an earlier failed show, or Update would dispatch it in the
    // middle of this video.
    _failedAwaitingCloseUntil.reset();
    if (adTag.empty()) {
        Mediation::ShowRewardedVideo();
    } else {
        Mediation::ShowRewardedVideo(adTag);
    }
    return true;
}

void MediationRewardedVideoAds::OnAvailabilityChanged(bool) {
    // The reported flag is ignored: the state is read again when the main thread runs this.
    OnMainThread(this,
                 [](MediationRewardedVideoAds& unit) { unit._onVideoLoadedChangeSignal.Dispatch(unit.IsLoaded({})); });
}

void MediationRewardedVideoAds::OnRewarded(std::string) {
    OnMainThread(this, [](MediationRewardedVideoAds& unit) { unit.HandleRewarded(); });
}

void MediationRewardedVideoAds::OnShowFailed(MediationError) {
    OnMainThread(this, [](MediationRewardedVideoAds& unit) { unit.HandleShowFailed(); });
}

void MediationRewardedVideoAds::OnClosed() {
    OnMainThread(this, [](MediationRewardedVideoAds& unit) { unit.HandleClosed(); });
}

void MediationRewardedVideoAds::HandleRewarded() {
    if (_closedAwaitingReward) {
        // The reward came within the grace after the close: the video was watched.
        const std::string id = std::move(_closedAwaitingReward->id);
        _closedAwaitingReward.reset();
        _onVideoWatchResultSignal.Dispatch(id, true);
        Close();
        return;
    }
    // A reward that belongs to no video being watched cannot be attributed and is dropped.
    if (!_watchingVideo) return;
    const std::string id = std::move(*_watchingVideo);
    // Emptied before the dispatch, because a moved-from optional still has a value and IsWatching
    // would refuse a show started by a listener. The close that follows then finds no id waiting
    // and goes out at once.
    _watchingVideo.reset();
    _onVideoWatchResultSignal.Dispatch(id, true);
}

void MediationRewardedVideoAds::HandleShowFailed() {
    if (!_watchingVideo) return;
    const std::string id = std::move(*_watchingVideo);
    _watchingVideo.reset();
    _onVideoWatchResultSignal.Dispatch(id, false);
    _failedAwaitingCloseUntil = engine::Time::UnscaledTime() + ResultGrace;
}

void MediationRewardedVideoAds::HandleClosed() {
    _failedAwaitingCloseUntil.reset();
    if (_watchingVideo) {
        // With a grace of 0.5, a close at 10.0 waits until 10.5: a reward at 10.3 gives (id,
        // true), otherwise the first Update at or after 10.5 gives (id, false).
        _closedAwaitingReward = Waiting{std::move(*_watchingVideo), engine::Time::UnscaledTime() + ResultGrace};
        _watchingVideo.reset();
        return;
    }
    Close();
}

void MediationRewardedVideoAds::Close() {
    _onVideoClosedSignal.Dispatch();
    _onVideoLoadedChangeSignal.Dispatch(IsLoaded({}));
}

void MediationRewardedVideoAds::Update() {
    const float now = engine::Time::UnscaledTime();
    if (_closedAwaitingReward && now >= _closedAwaitingReward->until) {
        const std::string id = std::move(_closedAwaitingReward->id);
        _closedAwaitingReward.reset();
        _onVideoWatchResultSignal.Dispatch(id, false);
        Close();
    }
    // Reached only when neither a close nor a new show has cleared the time since the failure.
    if (_failedAwaitingCloseUntil && now >= *_failedAwaitingCloseUntil) {
        _failedAwaitingCloseUntil.reset();
        Close();
    }
}

void MediationRewardedVideoAds::OnDestroy() {
    _onVideoLoadedChangeSignal.Drop();
    _onVideoWatchResultSignal.Drop();
    _onFailedToLoadAdSignal.Drop();
    if (_subscribed) Subscribe(false);
    _initialized = false;
}

} // namespace quarnis
