#pragma once
// A single-currency fly-in that follows one pocket itself: every animated change of the pocket is
// flown in (while visible and with auto-update on), and each landing chunk adds its share to the
// pocket's displayed value.

#include "economy/ui/AnimatedPocketFollower.h"
#include "economy/ui/CurrencyChunksManager.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyAnimatedChange.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include <memory>

namespace quarnis {

class AWalletChunksManager : public CurrencyChunksManager {
public:
    const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const { return _currencyDefinition; }
    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool value);
    ACurrencyPocket* CurrencyPocket() const { return _follower.Pocket(); }
    // Stops following the old pocket and follows this one (none: nothing).
    void LinkCurrencyPocket(ACurrencyPocket* pocket);
    // Adds to the followed pocket's displayed value; nothing without one.
    void UpdateCurrency(int chunkSize) override;

    // Also the property's setter: stores the currency and subscribes again.
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency);
    // Only with a pocket and a currency, while visible and with auto-update on.
    virtual void TryRegisterCallbacks();
    virtual void UnregisterCallbacks();
    // The currency must be an int (double) one for an int (double) pocket: engine::InvalidCastException.
    // The change's delay is not used.
    virtual void OnCurrencyAnimatedValueChange(ACurrencyPocketOf<int>* pocket, CurrencyAnimatedChange<int> change);
    virtual void OnCurrencyAnimatedValueChange(ACurrencyPocketOf<double>* pocket,
                                               CurrencyAnimatedChange<double> change);

    template <class V>
    void Fields(V& v) {
        CurrencyChunksManager::Fields(v);
        v("_currencyDefinition", _currencyDefinition);
        v("_autoUpdate", _autoUpdate);
    }

protected:
    AWalletChunksManager() = default;

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    AnimatedPocketFollower::IntSignal::Callback IntListener();
    AnimatedPocketFollower::DoubleSignal::Callback DoubleListener();

    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
    bool _autoUpdate = true;
    AnimatedPocketFollower _follower;
};

} // namespace quarnis
