/*
 * Declares the interstitial unit with its serialised settings, its loading state and its outgoing
 * signals. The settings decide which of the automatic loads happen; all of them go through Load,
 * which refuses a second request while one is running. A signal is created when the game first
 * asks for it, so events before that reach nobody.
 */
#pragma once
// The interstitial unit over the mediation SDK: loads once after initialisation (after a delay), again
// after each close, and on a show request that finds nothing loaded.

#include "services/ads/IInterstitialAds.h"
#include "services/ads/mediation/LazySignal.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <cstdint>
#include <string>

namespace quarnis {

class MediationInterstitialAds : public engine::ScriptBehaviour, public IInterstitialAds {
public:
    void Initialize(const std::string& appID);
    void Load(const std::string& adTag) override;
    bool ShowIfReady(const std::string& adTag) override;
    // Throws std::logic_error: not implemented.
    void LoadAndShow(const std::string& adTag) override;
    bool IsLoaded(const std::string& adTag) const override;
    base::signals::Signal<bool>& OnInterstitialLoadedChangeSignal() override {
        return _onInterstitialLoadedChangeSignal.Get();
    }
    base::signals::Signal<>& OnInterstitialClosedSignal() override { return _onInterstitialClosedSignal.Get(); }
    // Dispatched when showing fails; a failed load does not raise it.
    base::signals::Signal<>& OnInterstitialFailedSignal() override { return _onInterstitialFailedSignal.Get(); }

    // Just the settings are visited; the loading and subscription flags are run-time state and
    // start false.
    template <class V>
    void Fields(V& v) {
        v("AutoPreload", AutoPreload);
        v("AutoPreloadDelay", AutoPreloadDelay);
        v("TryLoadOnFailedShowRequest", TryLoadOnFailedShowRequest);
        v("ReloadAfterShown", ReloadAfterShown);
    }

    bool AutoPreload = true;
    // Whole seconds counted from Initialize: 5 means the automatic load is tried about five
    // seconds later.
    std::int32_t AutoPreloadDelay = 5;
    bool TryLoadOnFailedShowRequest = true;
    bool ReloadAfterShown = true;

protected:
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnReady();
    void OnLoadFailed(platform::sdk::ads::MediationError error);
    void OnShowFailed(platform::sdk::ads::MediationError error);
    void OnClosed();
    engine::Routine PreloadLater();

    // True from a load request until the ready or load-failed handler has run on the main thread.
    bool _loadingInterstitial = false;
    bool _subscribed = false;
    LazySignal<bool> _onInterstitialLoadedChangeSignal;
    LazySignal<> _onInterstitialClosedSignal;
    LazySignal<> _onInterstitialFailedSignal;
};

} // namespace quarnis
