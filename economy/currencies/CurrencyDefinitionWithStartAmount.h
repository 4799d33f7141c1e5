#pragma once
// A currency of one value type with its start amount; the int and double forms are the designer's.
// A pocket of the other value type is left alone.

#include "economy/currencies/ACurrencyDefinitionWithStartAmount.h"
#include "economy/currencies/ACurrencyPocketOf.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ACurrencyPocket.h"

#include <memory>

namespace quarnis {

template <class T>
class CurrencyDefinitionWithStartAmount : public ACurrencyDefinitionWithStartAmount {
public:
    CurrencyDefinitionWithStartAmount() = default;
    CurrencyDefinitionWithStartAmount(std::shared_ptr<ACurrencyDefinition<T>> currencyDefinition, T initialAmount)
        : CurrencyDefinition(std::move(currencyDefinition)), InitialAmount(initialAmount) {}

    std::shared_ptr<ABaseCurrencyDefinition> BaseCurrencyDefinition() const override { return CurrencyDefinition; }
    // Sets the balance (the value listeners hear it); the wallet syncs the displayed balance after.
    void OnPocketCreated(ACurrencyPocket* currencyPocket) override {
        if (auto* pocket = dynamic_cast<ACurrencyPocketOf<T>*>(currencyPocket)) pocket->Set(InitialAmount);
    }

    template <class V>
    void Fields(V& v) {
        v("CurrencyDefinition", CurrencyDefinition);
        v("InitialAmount", InitialAmount);
    }

    std::shared_ptr<ACurrencyDefinition<T>> CurrencyDefinition;
    T InitialAmount{};
};

class CurrencyDefinitionWithStartAmountInt : public CurrencyDefinitionWithStartAmount<int> {
public:
    using CurrencyDefinitionWithStartAmount<int>::CurrencyDefinitionWithStartAmount;
};

class CurrencyDefinitionWithStartAmountDouble : public CurrencyDefinitionWithStartAmount<double> {
public:
    using CurrencyDefinitionWithStartAmount<double>::CurrencyDefinitionWithStartAmount;
};

} // namespace quarnis
