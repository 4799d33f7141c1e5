#pragma once
// Follows one pocket like the single-currency fly-in but draws nothing: it relays each animated
// change of the pocket to its listeners, which fly it in their own way.

#include "economy/ui/AnimatedPocketFollower.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/CurrencyAnimatedChange.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include "view/behaviours/AViewBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>

namespace quarnis {

class AWalletChunksWrapper : public AViewBehaviour {
public:
    // (change delta, start position, currency); raised only while it has listeners.
    base::signals::Signal<int, std::optional<engine::Vector3>, std::shared_ptr<ABaseCurrencyDefinition>>
        OnCurrencyChanged;

    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const { return _currencyDefinition; }
    // Stores the currency and subscribes again; the pocket stays.
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency);
    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool value);
    ACurrencyPocket* CurrencyPocket() const { return _follower.Pocket(); }
    void LinkCurrencyPocket(ACurrencyPocket* pocket);
    // Adds to the followed pocket's displayed value; nothing without one.
    void UpdateCurrency(int chunkSize) { _follower.AddDisplayValue(chunkSize); }

    virtual void TryRegisterCallbacks();
    virtual void UnregisterCallbacks();
    // The currency must match the pocket's value type: engine::InvalidCastException. A double delta is
    // cut to an int.
    virtual void OnCurrencyAnimatedValueChange(ACurrencyPocketOf<int>* pocket, CurrencyAnimatedChange<int> change);
    virtual void OnCurrencyAnimatedValueChange(ACurrencyPocketOf<double>* pocket,
                                               CurrencyAnimatedChange<double> change);

    template <class V>
    void Fields(V& v) {
        v("_currencyDefinition", _currencyDefinition);
        v("_autoUpdate", _autoUpdate);
    }

protected:
    AWalletChunksWrapper() = default;

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    AnimatedPocketFollower::IntSignal::Callback IntListener();
    AnimatedPocketFollower::DoubleSignal::Callback DoubleListener();
    void Raise(int changeDelta, std::optional<engine::Vector3> position);

    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
    bool _autoUpdate = true;
    AnimatedPocketFollower _follower;
};

} // namespace quarnis
