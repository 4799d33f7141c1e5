#pragma once
// A currency of one value type (int or double) with the balance a new pocket starts with.

#include "economy/records/ABaseCurrencyDefinition.h"

namespace quarnis {

template <class T>
class ACurrencyDefinition : public ABaseCurrencyDefinition {
public:
    T InitialAmount = T{};

    template <class V>
    void Fields(V& v) {
        ABaseCurrencyDefinition::Fields(v);
        v("InitialAmount", InitialAmount);
    }

protected:
    ACurrencyDefinition() = default;
};

} // namespace quarnis
