#pragma once
// The offer-wall service. The mirror wallet (a custom wallet of the currency service) holds per
// currency what was already paid; a report's total minus the mirror is the new reward. After the
// reward is claimed into the player's wallet it is claimed into the mirror too, so a report that was
// not claimed is paid at the next one. Totals are 64-bit: a value that does not fit its pocket pays
// nothing and is logged.
//
// With asynchronous credit updates on, the advert service's credit signal pays at once and shows the
// claim window (or the fly-in when none is set).

#include "services/ads/CurrencyIDToDefinition.h"
#include "services/ads/IAds.h"
#include "services/ads/IOfferWallManager.h"

#include "view/windows/WindowDefinition.h"

#include "core/services/AService.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class Wallet;
class WalletRewardClaimer;

class OfferWallManager : public AService<IOfferWallManager>, public IOfferWallManager {
public:
    static constexpr const char* kDefaultWalletID = "OfferWallW";

    std::vector<CurrencyIDToDefinition> TranslationEntries;
    std::string CustomWalletID = kDefaultWalletID;
    std::shared_ptr<WindowDefinition> ClaimRewardWindow;

    std::shared_ptr<ABaseCurrencyDefinition> TranslateId(const std::string& currencyID) override;
    bool TryGetRewardDifference(const std::vector<OfferWallCurrencyUpdate>& offerWallCurrencyUpdate,
                                std::shared_ptr<IRewardInstance>& rewardInstance) override;
    bool ConfirmRewardsAsClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

    virtual bool TryClaimReward(const std::shared_ptr<IRewardInstance>& rewardInstance);
    virtual bool TryGetTargetWalletRewardClaimer(std::shared_ptr<WalletRewardClaimer>& targetWalletRewardClaimer);

    // The new credits of one update against the wallet's pocket; none when nothing is new.
    bool TryGetDifferenceAsRewardInstance(const OfferWallCurrencyUpdate& offerWallCurrencyUpdate, Wallet& wallet,
                                          std::shared_ptr<IRewardInstance>& currencyRewardDefinition);
    bool AllowAsyncCreditUpdates() const { return _allowAsyncCreditUpdates; }
    void SetAllowAsyncCreditUpdates(bool newState);
    void RegisterCreditUpdateCallback();
    void RegisterCreditUpdateCallback(IAds* adsManager);
    void UnregisterCreditUpdateCallback();
    void OnRewardReceived(const std::shared_ptr<IRewardInstance>& rewardInstance);
    void OnOfferWallCurrencyChange(std::vector<OfferWallCurrencyUpdate> currencies);

    template <class V>
    void Fields(V& v) {
        v("TranslationEntries", TranslationEntries);
        v("CustomWalletID", CustomWalletID);
        v("_allowAsyncCreditUpdates", _allowAsyncCreditUpdates);
        v("ClaimRewardWindow", ClaimRewardWindow);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using ChangeSignal = base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>;
    ChangeSignal::Callback ChangeListener() {
        return ChangeSignal::Callback::Bind(this, &OfferWallManager::OnOfferWallCurrencyChange);
    }
    // Sets a new mirror pocket to what was paid before this report.
    void FillNewMirror(Wallet& wallet, const std::vector<OfferWallCurrencyUpdate>& updates);

    bool _allowAsyncCreditUpdates = false;
    bool _adsManagerPromise = false;
};

} // namespace quarnis
