#pragma once
// The offer-wall unit over the mediation SDK. A credit query is shared by every caller until the SDK
// answers: the credited event fulfils it with the report it also publishes, a failed query fails it
// with the SDK's description. A report whose entry is not integer text is one error naming the entry:
// nothing is published and a pending query fails with that message.

#include "services/ads/IOfferWallAds.h"
#include "services/ads/mediation/LazySignal.h"

#include "engine/core/ScriptBehaviour.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <string>
#include <vector>

namespace quarnis {

class MediationOfferWallAds : public engine::ScriptBehaviour, public IOfferWallAds {
public:
    void Initialize(const std::string& appID);
    void Load() {}
    bool IsLoaded() const override;
    // False when nothing is loaded or while the wall is open; an empty id opens the default placement.
    bool ShowIfReady(const std::string& placementID) override;
    OfferWallCurrencyPromisePtr GetCurrencyUpdate() override;
    bool IsCurrencyUpdateRequested() const { return _currencyUpdatePromise != nullptr; }
    const std::string& CurrentPlacementID() const override { return _currentPlacementID; }
    bool OfferWallOpened() const override { return _offerWallOpened; }
    base::signals::Signal<bool>& OnOfferWallLoadedChangeSignal() override {
        return _onOfferWallLoadedChangeSignal.Get();
    }
    base::signals::Signal<bool>& OnOfferWallVisibleChangeSignal() override {
        return _onOfferWallVisibleChangeSignal.Get();
    }
    base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>& OnOfferWallCurrencyChangeSignal() override {
        return _onOfferWallCurrencyChangeSignal.Get();
    }

    // "[credits-Change:250 Total:1250,...]" for logs.
    static std::string PrintCurrencyUpdates(const std::vector<OfferWallCurrencyUpdate>& currencyUpdates);
    // The credit report of a credited event: one "credits" update whose change is the "credits" entry
    // and whose total the "totalCredits" entry, each a signed 64-bit integer in text. Throws
    // std::invalid_argument naming the entry that is not such text.
    static std::vector<OfferWallCurrencyUpdate> ProcessCurrencies(const platform::sdk::ads::CreditDictionary& credits);

    template <class V>
    void Fields(V& v) {
        v("ClientSideCallbacks", ClientSideCallbacks);
    }

    bool ClientSideCallbacks = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnAvailable(bool available);
    void OnOpened();
    void OnClosed();
    void OnShowFailed(platform::sdk::ads::MediationError error);
    void OnCredited(platform::sdk::ads::CreditDictionary credits);
    void OnCreditsFailed(platform::sdk::ads::MediationError error);
    void HandleClosed();
    void HandleCredited(const platform::sdk::ads::CreditDictionary& credits);
    void FailPendingQuery(const std::string& message);

    bool _initialized = false;
    bool _offerWallOpened = false;
    bool _subscribed = false;
    std::string _currentPlacementID;
    OfferWallCurrencyPromisePtr _currencyUpdatePromise;
    LazySignal<bool> _onOfferWallLoadedChangeSignal;
    LazySignal<bool> _onOfferWallVisibleChangeSignal;
    LazySignal<std::vector<OfferWallCurrencyUpdate>> _onOfferWallCurrencyChangeSignal;
};

} // namespace quarnis
