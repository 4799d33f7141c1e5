/*
 * The units are components placed on one scene object next to the provider, and the service
 * reaches them through the advert interfaces. Control runs both ways: the service calls the
 * overridden methods, which answer from public flags, and the test dispatches the public signals
 * in place of an SDK. The signal accessors return references to those same members, so a dispatch
 * reaches whoever subscribed through the interface. No unit dispatches by itself, and changing a
 * flag sends no signal.
 */
#pragma once
// Scriptable advert units and a provider for the advert service's tests: each unit is loaded or not as
// set, counts its shows, reports through its signals when the test says so, and (where it matters)
// records the placements it was told were shown.

#include "services/ads/AAdverts.h"
#include "services/ads/IBannerAds.h"
#include "services/ads/IInterstitialAds.h"
#include "services/ads/IOfferWallAds.h"
#include "services/ads/IOnAdShownListener.h"
#include "services/ads/IPopupAds.h"
#include "services/ads/IRewardedVideoAds.h"

#include "engine/core/ScriptBehaviour.h"

#include <string>
#include <vector>

namespace quarnis::test {

// It adds nothing to AAdverts. The separate type gives the tests something to create and to look
// up by type.
class FakeAdverts : public AAdverts {};

class FakeVideoUnit : public engine::ScriptBehaviour, public IRewardedVideoAds, public IOnAdShownListener {
public:
    // One flag answers both IsLoaded and ShowIfReady. A show does not use it up, so a loaded unit
    // can be shown repeatedly until the test clears it.
    bool loaded = true;
    // The first list holds the ids of accepted shows; a refused show leaves no entry. The second
    // is filled through OnAdShown, which the unit does not call itself.
    std::vector<std::string> shows, shownPlacements;
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string& id, const std::string&) override {
        if (!loaded) return false;
        shows.push_back(id);
        return true;
    }
    bool IsLoaded(const std::string&) const override { return loaded; }
    base::signals::Signal<bool>& OnVideoLoadedChangeSignal() override { return loadedChange; }
    base::signals::Signal<std::string, bool>& OnVideoWatchResultSignal() override { return result; }
    base::signals::Signal<>& OnVideoClosedSignal() override { return closed; }
    void OnAdShown(const std::string& placementID) override { shownPlacements.push_back(placementID); }

    base::signals::Signal<bool> loadedChange;
    // Carries the id and whether the video was watched. It is independent of closed, so a test can
    // dispatch the two in either order or leave one out.
    base::signals::Signal<std::string, bool> result;
    base::signals::Signal<> closed;
};

class FakeInterstitialUnit : public engine::ScriptBehaviour, public IInterstitialAds {
public:
    bool loaded = true;
    int shows = 0;
    void Load(const std::string&) override {}
    bool ShowIfReady(const std::string&) override {
        if (!loaded) return false;
        ++shows;
        return true;
    }
    // Does nothing, so a call here leaves shows at its old value.
    void LoadAndShow(const std::string&) override {}
    bool IsLoaded(const std::string&) const override { return loaded; }
    base::signals::Signal<bool>& OnInterstitialLoadedChangeSignal() override { return loadedChange; }
    base::signals::Signal<>& OnInterstitialClosedSignal() override { return closed; }
    base::signals::Signal<>& OnInterstitialFailedSignal() override { return failed; }

    base::signals::Signal<bool> loadedChange;
    base::signals::Signal<> closed;
    // A failure has its own signal, so a listener that waits for the end of an interstitial needs
    // this one as well as closed.
    base::signals::Signal<> failed;
};

class FakePopupUnit : public engine::ScriptBehaviour, public IPopupAds, public IOnAdShownListener {
public:
    bool loaded = true;
    std::vector<std::string> shownPlacements;
    void Load(const std::string&) override {}
    // The answer is the flag alone and no show is recorded here. The unit's one record is
    // shownPlacements, filled from outside.
    bool ShowIfReady(const std::string&, const std::string&) override { return loaded; }
    void LoadAndShow(const std::string&, const std::string&) override {}
    bool IsLoaded(const std::string&) const override { return loaded; }
    base::signals::Signal<bool>& OnPopupLoadedChangeSignal() override { return loadedChange; }
    base::signals::Signal<>& OnPopupClosedSignal() override { return closed; }
    void OnAdShown(const std::string& placementID) override { shownPlacements.push_back(placementID); }

    base::signals::Signal<bool> loadedChange;
    base::signals::Signal<> closed;
};

class FakeBannerUnit : public engine::ScriptBehaviour, public IBannerAds {
public:
    // Starts false, unlike the flag of the other units, and has no influence on ShowIfReady, which
    // answers with showable.
    bool loaded = false;
    // What a show answers.
    bool showable = true;
    int preloads = 0, shows = 0, hides = 0, destroys = 0;
    bool ShowIfReady(BannerPosition, BannerSize) override {
        // Counted before the answer, so refused shows are included, unlike in the video and
        // interstitial units.
        ++shows;
        return showable;
    }
    void Hide(BannerPosition) override { ++hides; }
    void Preload(BannerPosition, BannerSize) override { ++preloads; }
    void DestroyBanner() override { ++destroys; }
    // Stays false even after an accepted show, so a caller that must know whether a banner is up
    // has to remember it for itself.
    bool IsShown() const override { return false; }
    bool IsLoaded(BannerPosition, BannerSize) const override { return loaded; }
};

class FakeOfferWallUnit : public engine::ScriptBehaviour, public IOfferWallAds {
public:
    bool loaded = true;
    // Created once with the unit and returned by each query, so a test can compare pointers to see
    // whether it was passed on.
    OfferWallCurrencyPromisePtr promise = std::make_shared<OfferWallCurrencyPromise>();
    const std::string& CurrentPlacementID() const override { return placement; }
    // Constant, so an open wall has to be announced by dispatching visible.
    bool OfferWallOpened() const override { return false; }
    base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() override { return loadedChange; }
    base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() override { return visible; }
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() override {
        return currency;
    }
    bool IsLoaded() const override { return loaded; }
    bool ShowIfReady(const std::string& placementID) override {
        // Stored before the answer, so a refused show also changes the current placement.
        placement = placementID;
        return loaded;
    }
    OfferWallCurrencyPromisePtr GetCurrencyUpdate() override { return promise; }

    std::string placement;
    base::signals::Signal<bool> loadedChange;
    base::signals::Signal<bool> visible;
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>> currency;
};

} // namespace quarnis::test
