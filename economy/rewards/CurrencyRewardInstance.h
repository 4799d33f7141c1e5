#pragma once
// A currency leaf of value type T (int or double): the currency and the value; the amount is built on
// every read. In JSON "V" beside the base's members.

#include "economy/rewards/ACurrencyRewardInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/ARewardInstance.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <string>

namespace quarnis {

template <class T>
class CurrencyRewardInstance : public ACurrencyRewardInstance {
public:
    T Value() const { return value; }
    std::shared_ptr<quarnis::CurrencyAmount<T>> TypedAmount() const {
        return quarnis::CurrencyAmount<T>::CreateNew(currencyDefinition, value);
    }
    std::shared_ptr<ICurrencyAmount> CurrencyAmount() const override { return TypedAmount(); }
    void SetCurrencyAmount(const ICurrencyAmount& amount) override {
        if (const auto* typed = dynamic_cast<const quarnis::CurrencyAmount<T>*>(&amount))
            SetValue(typed->CurrencyDefinition(), typed->Value());
    }
    // The amount's parts without building an amount.
    void SetValue(std::shared_ptr<ABaseCurrencyDefinition> currency, T newValue) {
        currencyDefinition = std::move(currency);
        value = newValue;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("UID", currencyDefinition);
        v("V", value);
        ARewardInstance::JsonMembers(v);
    }

protected:
    CurrencyRewardInstance() = default;
    explicit CurrencyRewardInstance(const quarnis::CurrencyAmount<T>& amount)
        : ACurrencyRewardInstance(amount.CurrencyDefinition()), value(amount.Value()) {}
    // The currency with that save id when it is a currency of T, else none.
    CurrencyRewardInstance(const std::string& saveID, T amount)
        : ACurrencyRewardInstance(ABaseCurrencyDefinition::FromSaveIDAs<ACurrencyDefinition<T>>(saveID)),
          value(amount) {}
    CurrencyRewardInstance(std::shared_ptr<ABaseCurrencyDefinition> currency, T amount)
        : ACurrencyRewardInstance(std::move(currency)), value(amount) {}

    // The same currency, value, claimed flag and display handle (the handle object is shared).
    void CopyInto(CurrencyRewardInstance& copy) const {
        copy.SetIsClaimed(IsClaimed());
        copy.SetUpdateCurrencyDisplayValue(UpdateCurrencyDisplayValue());
    }

    T value{};
};

} // namespace quarnis
