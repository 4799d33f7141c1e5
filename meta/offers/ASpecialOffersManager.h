#pragma once
// The special-offer ladder: one offer at a time is chosen from the ladder (lowest rung first) by weights
// that follow what the player bought and let expire, runs on the offer timer and is shown in the offer
// window; a purchase or an expiry starts the cooldown until the last showing plus MinDelayHours. The
// history lives in SpecialOffersSO(); every change marks RootSaveObject() dirty.

#include "meta/offers/ISpecialOfferDefinition.h"

#include "services/purchasing/IPurchasingManager.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"
#include "meta/records/ISpecialOfferRewardPack.h"
#include "meta/records/ISpecialOffersSO.h"
#include "persistence/storage/ASaveObjectDirty.h"

#include "core/random/IRandom.h"
#include "core/services/AServiceManager.h"

#include "base/runtime/DateTime.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ASpecialOffersManager : public AServiceManager<ASpecialOffersManager> {
public:
    using Ladder = std::vector<std::shared_ptr<ISpecialOfferDefinition>>;
    using PackPtr = std::shared_ptr<ISpecialOfferRewardPack>;
    using CurrencyHandles = std::vector<std::shared_ptr<IUpdateCurrencyDisplayValue>>;

    std::shared_ptr<WindowDefinition> SpecialOfferWindow;
    std::shared_ptr<WindowDefinition> ClaimRewardWindow;
    engine::Ref<BaseTimerController> _specialOfferTimer;
    engine::Ref<BaseTimerController> _specialOfferCooldownTimer;

    BaseTimerController* SpecialOfferTimer() const { return _specialOfferTimer.Get(); }
    BaseTimerController* SpecialOfferCooldownTimer() const { return _specialOfferCooldownTimer.Get(); }
    bool IsOfferTimerRunning() const;
    bool IsClaimRewardWindowAvailable() const { return ClaimRewardWindow != nullptr; }

    virtual const Ladder& SpecialOfferGenerators() const = 0;
    virtual double MinDelayHours() const = 0;
    virtual double MinShowDelayHours() const = 0;
    // None while the saves are not loaded; every history operation then does nothing.
    virtual ISpecialOffersSO* SpecialOffersSO() const = 0;
    virtual ASaveObjectDirty* RootSaveObject() const = 0;
    virtual WindowDetail::Ptr TryStartOrShowOffer();
    virtual WindowDetail::Ptr DisplayOffer(const PackPtr& pack);
    virtual bool IsGlobalConditionMet() const { return true; }
    virtual bool GrantActiveOfferRewards();
    virtual void OnSpecialOfferBought(const PackPtr& pack, StoreProduct* product);
    virtual void LogSpecialOffersData(const std::vector<float>& weights, const std::vector<float>& successRates) {
        (void)weights;
        (void)successRates;
    }

    PackPtr GetActiveOffer() const;
    bool IsOfferActive() const { return GetActiveOffer() != nullptr; }
    bool TryGetOfferByID(const std::string& id, std::shared_ptr<ISpecialOfferDefinition>& definition) const;
    void PauseTimer();
    void ResumeTimer();
    void ClearPauseData();
    WindowDetail::Ptr ShowActiveOffer();
    WindowDetail::Ptr TryStartOffer();
    void RegisterSpecialOfferShown(const std::string& id);
    void RegisterSpecialOfferBought(const std::string& id);
    bool TryGetSpecialOfferLastBoughtTime(const std::string& id, base::runtime::DateTime& time) const;
    bool TryGetSpecialOfferLastShownTime(const std::string& id, base::runtime::DateTime& time) const;
    int GetNumTimesSpecialOfferBought(const std::string& id) const;
    int GetTotalTimesSpecialOfferBought() const;
    WindowDetail::Ptr ShowClaimRewardWindow(const std::shared_ptr<IRewardInstance>& reward);
    WindowDetail::Ptr ShowClaimRewardWindow(const std::shared_ptr<const CurrencyHandles>& currencies);
    void ResetAll();

    // DateTime minimum before any offer was shown, else the last showing plus MinDelayHours.
    base::runtime::DateTime NextOfferTime() const;
    // One weight and one success rate per rung; false when no weight is positive.
    bool ComputeWeights(std::vector<float>& weights, std::vector<float>& successRates);
    // b / (b + e) of the rung's purchases and expiries; 1 before its first expiry.
    float SuccessRate(const std::string& offerID) const;
    // The weighted draw: the new active pack, registered as shown; none when nothing is weighted.
    PackPtr ChooseNewActiveOffer();
    // A seeded generator for the draw; none: the global one.
    void SetRandom(std::shared_ptr<Vanto::Utils::Helpers::Random::IRandom> random) { _random = std::move(random); }

    template <class V>
    void Fields(V& v) {
        AServiceManager<ASpecialOffersManager>::Fields(v);
        v("SpecialOfferWindow", SpecialOfferWindow);
        v("ClaimRewardWindow", ClaimRewardWindow);
        v("_specialOfferTimer", _specialOfferTimer);
        v("_specialOfferCooldownTimer", _specialOfferCooldownTimer);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkDirty(DirtyFlag flag = DirtyFlag::OnEndOfFrame) const;
    void SetActivePack(PackPtr pack) const;
    // Through the controller: a paused timer is unpaused, nothing is refreshed at once.
    static void Expire(BaseTimerController* timer);

private:
    void OnOfferTimerStateChanged(TimerState state);
    void StartCooldown();
    WindowDetail::Ptr OpenOnRoot(const std::shared_ptr<WindowDefinition>& window, const ObjectValue& context) const;

    std::shared_ptr<Vanto::Utils::Helpers::Random::IRandom> _random;
    engine::Ref<BaseTimerController> _subscribedTimer;
};

} // namespace quarnis
