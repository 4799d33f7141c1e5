#pragma once
// The rewarded-video unit over the mediation SDK: one video at a time; its result carries the unique
// id handed to ShowIfReady.
//
// Every SDK event is handed to the main thread first. The platform may report the close before the
// reward: a close while the video still waits for its reward holds the result and the close for a
// short grace (ResultGrace, unscaled seconds); a reward within it reports (id, true), else (id, false),
// and the close follows either way. A failed show reports (id, false); when no close follows within the
// grace, the unit closes the video itself, so its result is published and the playing state ends.

#include "services/ads/IRewardedVideoAds.h"
#include "services/ads/mediation/LazySignal.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <optional>
#include <string>

namespace quarnis {

class MediationRewardedVideoAds : public engine::ScriptBehaviour, public IRewardedVideoAds {
public:
    static constexpr float ResultGrace = 0.5f;

    // After InitDelay seconds when it is above 0.
    void Initialize(const std::string& appID);
    // Nothing: the SDK loads rewarded videos by itself.
    void Load(const std::string&) override {}
    // False when nothing is loaded or while a video is being watched.
    bool ShowIfReady(const std::string& uniqueVideoID, const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;
    bool IsWatching() const { return _watchingVideo.has_value() || _closedAwaitingReward.has_value(); }
    base::signals::Signal<bool>& OnVideoLoadedChangeSignal() override { return _onVideoLoadedChangeSignal.Get(); }
    base::signals::Signal<std::string, bool>& OnVideoWatchResultSignal() override {
        return _onVideoWatchResultSignal.Get();
    }
    base::signals::Signal<>& OnVideoClosedSignal() override { return _onVideoClosedSignal.Get(); }
    // Raised by nothing.
    base::signals::Signal<>& OnFailedToLoadAdSignal() { return _onFailedToLoadAdSignal.Get(); }

    template <class V>
    void Fields(V& v) {
        v("InitDelay", InitDelay);
    }

    float InitDelay = 0.0f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Waiting {
        std::string id;
        float until = 0.0f;
    };

    engine::Routine InitializeAfter(std::string appID);
    void InitializeNow(const std::string& appID);
    void Subscribe(bool subscribe);
    void OnAvailabilityChanged(bool available);
    void OnRewarded(std::string placement);
    void OnShowFailed(platform::sdk::ads::MediationError error);
    void OnClosed();
    void HandleRewarded();
    void HandleShowFailed();
    void HandleClosed();
    // The close as the Part has it: the closed signal, then the loaded state.
    void Close();

    std::optional<std::string> _watchingVideo;
    bool _loadingVideo = false;
    bool _initialized = false;
    bool _subscribed = false;
    // A close came before the reward: the result waits until the grace ends.
    std::optional<Waiting> _closedAwaitingReward;
    // A show failed: the close waits until the grace ends, then the unit closes the video itself.
    std::optional<float> _failedAwaitingCloseUntil;
    LazySignal<bool> _onVideoLoadedChangeSignal;
    LazySignal<std::string, bool> _onVideoWatchResultSignal;
    LazySignal<> _onVideoClosedSignal;
    LazySignal<> _onFailedToLoadAdSignal;
};

} // namespace quarnis
