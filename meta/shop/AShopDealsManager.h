#pragma once
// The generic deals service: once the game's offer service is there it takes its generators, restores
// or rolls the day's deals and rolls them again whenever the day's timer is found not running (expired
// or never started); a manual refresh rolls them again within the day. Every roll is saved and
// announced through OffersRefreshed at the end of the frame.

#include "meta/offers/CurrencyDealsOfferGenerator.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/OfferManager.h"
#include "meta/shop/ShopDealsRoller.h"

#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/timers/TimerUtils.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnis {

template <class T>
class AShopDealsManager : public ALoadableServiceManager<T> {
public:
    using OfferList = std::vector<std::shared_ptr<VirtualCurrencyOfferInstance>>;

    engine::Ref<BaseTimerController> periodTimerController;
    std::shared_ptr<CurrencyAmountInt> defaultRefreshPrice;
    // x is the low end, y the high end.
    engine::Vector2 _gemOffersRegularRange{1.0f, 1.0f};
    engine::Vector2 _gemOffersSpenderRange{2.0f, 3.0f};
    int _adRefreshDailyCount = 1;

    std::shared_ptr<CurrencyAmountInt> CurrentRefreshPrice;
    OfferList CurrentFreeOffers;
    OfferList CurrentCurrencyOffers;
    base::signals::Signal<> OffersRefreshed;

    virtual int CurrencyOfferCount() const { return 0; }
    virtual int FreeOfferCount() const { return 0; }
    virtual int AdRefreshCountLeft() const { return 0; }
    virtual void SetAdRefreshCountLeft(int) {}
    bool IsAvailableAdRefresh() const { return AdRefreshCountLeft() > 0; }
    virtual void SetupGenerators(OfferManager&) {}
    virtual void LoadSavedOffers() {}
    virtual void SaveCurrentOffers() {}
    virtual void DailyRefreshOffers() {}
    virtual void ManualRefreshOffers() {}
    // No player counts as a spender, so the regular range always applies.
    virtual void ResolveCurrencyOffers(CurrencyDealsOfferGenerator* generator) {
        CurrentCurrencyOffers =
            generator == nullptr ? OfferList{}
                                 : _roller.ResolveCurrencyOffers(generator->CurrencyPacks(), CurrencyOfferCount(),
                                                                 {_gemOffersRegularRange.x, _gemOffersRegularRange.y});
    }
    void ResolveFreeOffers(FreeDealsOfferGenerator* generator) {
        CurrentFreeOffers =
            generator == nullptr ? OfferList{} : _roller.ResolveFreeOffers(generator->FreePacks(), FreeOfferCount());
    }
    // Announces OffersRefreshed at the end of the frame (also for a deal claimed outside a roll).
    void DispatchRefreshedOnEndOfFrame() {
        ComponentExtensions::InvokeOnEndOfFrame(*this, [self = engine::Ref<T>(static_cast<T*>(this))] {
            if (T* manager = self.Get()) manager->OffersRefreshed.Dispatch();
        });
    }
    // Makes the rolls repeatable.
    void SeedRolls(std::int32_t seed) { _roller = ShopDealsRoller(seed); }

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<T>::Fields(v);
        v("periodTimerController", periodTimerController);
        v("defaultRefreshPrice", defaultRefreshPrice);
        v("_gemOffersRegularRange", _gemOffersRegularRange);
        v("_gemOffersSpenderRange", _gemOffersSpenderRange);
        v("_adRefreshDailyCount", _adRefreshDailyCount);
    }

protected:
    AShopDealsManager() = default;

    engine::Routine ServiceLoadingRoutine() override {
        while (Service<IOfferManager>() == nullptr) co_await engine::NextFrame{};
        InitOffers();
        CurrentRefreshPrice = defaultRefreshPrice;
    }

    void OnDestroy() override {
        StopListening();
        ALoadableServiceManager<T>::OnDestroy();
    }

    // Expires the day's timer and runs it again to the next local midnight; false without one.
    bool RestartPeriodTimer() {
        BaseTimerController* timer = periodTimerController.Get();
        if (timer == nullptr) return false;
        timer->ExpireTimer(true, false);
        timer->StartTimer(TimerUtils::GetExpirationDurationForLocalTimeOfDay(0, 0, 0).TotalSeconds());
        return true;
    }
    // The timer's own changes, made while a refresh restarts it, start no second refresh.
    bool Refreshing() const { return _refreshing; }
    struct RefreshScope {
        explicit RefreshScope(AShopDealsManager& m) : manager(m), was(m._refreshing) { m._refreshing = true; }
        ~RefreshScope() { manager._refreshing = was; }
        AShopDealsManager& manager;
        bool was;
    };

private:
    void InitOffers() {
        auto* offerManager = dynamic_cast<OfferManager*>(Service<IOfferManager>());
        if (offerManager == nullptr) return;
        SetupGenerators(*offerManager);
        if (BaseTimerController* timer = periodTimerController.Get()) {
            timer->SignalOnTimerStateChange().AddListener(StateListener());
            _listeningTo = periodTimerController;
        }
        LoadSavedOffers();
        TryStartOffers();
    }
    void TryStartOffers() {
        BaseTimerController* timer = periodTimerController.Get();
        if (timer == nullptr || _refreshing) return;
        if (!timer->IsRunning() && timer->State() != TimerState::Undefined) DailyRefreshOffers();
    }
    void OnTimerStateChanged(TimerState) { TryStartOffers(); }
    BaseTimerController::StateSignal::Callback StateListener() {
        return BaseTimerController::StateSignal::Callback::Bind(this, &AShopDealsManager::OnTimerStateChanged);
    }
    void StopListening() {
        if (BaseTimerController* timer = _listeningTo.Get())
            if (timer->HasStateSignal()) timer->SignalOnTimerStateChange().RemoveListener(StateListener());
        _listeningTo = {};
    }

    ShopDealsRoller _roller;
    engine::Ref<BaseTimerController> _listeningTo;
    bool _refreshing = false;
};

} // namespace quarnis
