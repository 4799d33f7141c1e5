/*
 * Stores the followed currency and offers a signal for its int balance changes. Setting the
 * currency here only replaces the pointer and raises no signal; a subclass that must react to the
 * change can override the setter.
 */
#pragma once
// A view component that follows one currency and reports changes of its displayed int balance.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyChange.h"

#include "engine/core/ScriptBehaviour.h"
#include "platform/signals/Signal.h"

#include <memory>

namespace quarnis {

class ACurrencyController : public engine::ScriptBehaviour {
public:
    platform::signals::Signal<CurrencyChange<int>> OnIntCurrencyChange;

    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const { return _currencyDefinition; }
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
        _currencyDefinition = std::move(currency);
    }

    template <class V>
    void Fields(V& v) {
        // Visits the member directly, so an overridden SetCurrencyDefinition is not called from
        // here.
        v("_currencyDefinition", _currencyDefinition);
    }

protected:
    ACurrencyController() = default;

private:
    std::shared_ptr<ABaseCurrencyDefinition> _currencyDefinition;
};

} // namespace quarnis
