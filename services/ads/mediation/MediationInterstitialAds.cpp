/*
 * Keeps at most one interstitial load in flight and passes the SDK's results on as signals. Load
 * sets _loadingInterstitial, and the ready or load-failed event clears it; whether an advert can
 * be shown is asked of the SDK each time and not stored. A failed load is not retried by its
 * handler: the next attempt comes from a later Load or from ShowIfReady.
 */
#include "services/ads/mediation/MediationInterstitialAds.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "platform/sdk/ads/Mediation.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationInterstitialAds, "Vanto.Ads.MediationInterstitialAds", "Vanto", engine::ScriptBehaviour);

using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationError;

void MediationInterstitialAds::Subscribe(bool subscribe) {
    auto& events = Mediation::Interstitial();
    const auto ready = base::signals::Signal<>::Callback::Bind(this, &MediationInterstitialAds::OnReady);
    const auto loadFailed =
        base::signals::Signal<MediationError>::Callback::Bind(this, &MediationInterstitialAds::OnLoadFailed);
    const auto showFailed =
        base::signals::Signal<MediationError>::Callback::Bind(this, &MediationInterstitialAds::OnShowFailed);
    const auto closed = base::signals::Signal<>::Callback::Bind(this, &MediationInterstitialAds::OnClosed);
    if (subscribe) {
        events.Ready.AddListener(ready);
        events.LoadFailed.AddListener(loadFailed);
        events.ShowFailed.AddListener(showFailed);
        events.Closed.AddListener(closed);
    } else {
        events.Ready.RemoveListener(ready);
        events.LoadFailed.RemoveListener(loadFailed);
        events.ShowFailed.RemoveListener(showFailed);
        events.Closed.RemoveListener(closed);
    }
    _subscribed = subscribe;
}

void MediationInterstitialAds::Initialize(const std::string& appID) {
    if (!_subscribed) Subscribe(true);
    Mediation::Init(appID, {platform::sdk::ads::AdUnit::Interstitial});
    // On an inactive object no delayed load is started, and the first one waits for Load or
    // ShowIfReady.
    if (AutoPreload && GetSceneObject()->ActiveInHierarchy()) StartRoutine(PreloadLater());
}

engine::Routine MediationInterstitialAds::PreloadLater() {
    const engine::Seconds delay{static_cast<float>(AutoPreloadDelay)};
    co_await delay;
    // Load checks again after the delay, so an advert the game requested or got meanwhile is not
    // requested twice.
    Load({});
}

void MediationInterstitialAds::Load(const std::string& adTag) {
    if (_loadingInterstitial || IsLoaded(adTag)) return;
    // Set before the call: an SDK answer within it clears the flag, whereas setting it afterwards
    // would leave it true and block later loads.
    _loadingInterstitial = true;
    Mediation::LoadInterstitial();
}

// The tag is ignored, so the answer is the same for any tag.
bool MediationInterstitialAds::IsLoaded(const std::string&) const { return Mediation::IsInterstitialReady(); }

// True means the SDK was asked to show; a failure after that arrives through the failed signal. On
// false a load may have begun, but its advert is not shown by itself when ready.
bool MediationInterstitialAds::ShowIfReady(const std::string& adTag) {
    if (IsLoaded(adTag)) {
        Mediation::ShowInterstitial();
        return true;
    }
    if (TryLoadOnFailedShowRequest) Load(adTag);
    return false;
}

void MediationInterstitialAds::LoadAndShow(const std::string&) {
    throw std::logic_error("MediationInterstitialAds.LoadAndShow is not implemented");
}

void MediationInterstitialAds::OnReady() {
    OnMainThread(this, [](MediationInterstitialAds& unit) {
        // Cleared before the dispatch, so that a listener calling Load is not turned away by a
        // load that has ended.
        unit._loadingInterstitial = false;
        // Readiness is asked when the handler runs, which may be later than the event if it was
        // queued.
        unit._onInterstitialLoadedChangeSignal.Dispatch(Mediation::IsInterstitialReady());
    });
}

void MediationInterstitialAds::OnLoadFailed(MediationError) {
    OnMainThread(this, [](MediationInterstitialAds& unit) { unit._loadingInterstitial = false; });
}

void MediationInterstitialAds::OnShowFailed(MediationError) {
    OnMainThread(this, [](MediationInterstitialAds& unit) { unit._onInterstitialFailedSignal.Dispatch(); });
}

void MediationInterstitialAds::OnClosed() {
    OnMainThread(this, [](MediationInterstitialAds& unit) {
        // Listeners hear of the close before the reload. If one of them starts a load itself, the
        // Load below finds it under way and does nothing.
        unit._onInterstitialClosedSignal.Dispatch();
        if (unit.ReloadAfterShown) unit.Load({});
    });
}

void MediationInterstitialAds::OnDestroy() {
    _onInterstitialLoadedChangeSignal.Drop();
    _onInterstitialClosedSignal.Drop();
    if (_subscribed) Subscribe(false);
}

} // namespace quarnis
