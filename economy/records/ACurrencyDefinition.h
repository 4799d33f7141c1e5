#pragma once
// A currency of one value type (int or double) with the balance a new pocket starts with.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"

#include <memory>

namespace quarnis {

template <class T>
class ACurrencyDefinition : public ABaseCurrencyDefinition {
public:
    T InitialAmount = T{};

    std::shared_ptr<ICurrencyAmount> GetEmptyCurrencyAmount() override {
        return CurrencyAmount<T>::CreateNew(SharedDefinition(), T{});
    }

    template <class V>
    void Fields(V& v) {
        ABaseCurrencyDefinition::Fields(v);
        v("InitialAmount", InitialAmount);
    }

protected:
    ACurrencyDefinition() = default;

    std::shared_ptr<ACurrencyDefinition<T>> SharedDefinition() {
        return std::static_pointer_cast<ACurrencyDefinition<T>>(shared_from_this());
    }
};

} // namespace quarnis
