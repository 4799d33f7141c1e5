#pragma once
// Runs the slots of every HUD currency bar: finds or adds the slot of a currency in its row, keeps the
// rows in configuration order, releases hidden slots for reuse, watches the configured currencies'
// pockets (waiting for the currency service when the overlay comes first) and starts their fly-ins,
// and lends the slots timer listeners from one pool shared by all overlays. Installed into
// DynamicCurrencyOverlay when the economy library is linked.

#include "economy/ui/DynamicCurrencyOverlay.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class ACurrencyPocket;
class TimerListener;

class CurrencyOverlaySlots : public DynamicCurrencyOverlay::ISlots {
public:
    using Overlay = DynamicCurrencyOverlay;
    using Currencies = ACurrencyOverlay::Currencies;

    static constexpr std::size_t kMaxPoolSize = 3;

    void Create(Overlay& overlay) override;
    void Destroy(Overlay& overlay) override;
    void SetWindowCurrencies(Overlay& overlay, const Currencies* windowCurrencies) override;
    void WillRequireCurrencies(Overlay& overlay, const Currencies* windowCurrencies) override;
    void IndicateNotEnoughCurrency(Overlay& overlay, const std::shared_ptr<ABaseCurrencyDefinition>& currency) override;
    void AnimateIn(Overlay& overlay, float duration) override;
    void AnimateOut(Overlay& overlay, float duration) override;

    // The slots in use, in creation order, and the released ones waiting for reuse (last one first).
    static std::vector<DynamicCurrencyOverlayItem*> ActiveItems(const Overlay& overlay);
    static std::vector<DynamicCurrencyOverlayItem*> IdleItems(const Overlay& overlay);
    // The slot of a currency, added to its row when there is none yet and the currency is configured.
    static DynamicCurrencyOverlayItem* FindOrAddSlot(Overlay& overlay,
                                                     const std::shared_ptr<ABaseCurrencyDefinition>& currency);
    // A new slot in a row; a location other than Up or Down is std::out_of_range naming "location".
    static DynamicCurrencyOverlayItem*
    AddSlot(Overlay& overlay, const std::shared_ptr<ABaseCurrencyDefinition>& currency, Overlay::Location location);
    // The watched pockets, Up's then Down's.
    static std::vector<ACurrencyPocket*> WatchedPockets(const Overlay& overlay);
    // The idle timer listeners shared by all overlays.
    static std::size_t IdleTimerListeners();

private:
    struct State;
    static State& StateOf(const Overlay& overlay);
    static void Watch(Overlay& overlay);
    static void Release(Overlay& overlay, DynamicCurrencyOverlayItem& item);
    static void OnItemState(Overlay& overlay, DynamicCurrencyOverlayItem* item);
    static void UpdateFlags(Overlay& overlay);
    static void SetUpTimer(Overlay& overlay, DynamicCurrencyOverlayItem& item);
    static void GiveBack(std::shared_ptr<TimerListener> listener);
    static void Unrequest(Overlay& overlay, const Currencies* windowCurrencies);
};

} // namespace quarnis
