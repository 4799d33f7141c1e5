#pragma once
// The remote value of an overridable regenerating currency. DiamondPrice is carried, not applied.

namespace quarnis {

struct RegeneratingCurrencyConfig {
    int InitialDeposit = 0;
    int RegenMax = 0;
    int RegenPerDay = 0;
    int DiamondPrice = 0;

    template <class V>
    void Fields(V& v) {
        v("InitialDeposit", InitialDeposit);
        v("RegenMax", RegenMax);
        v("RegenPerDay", RegenPerDay);
        v("DiamondPrice", DiamondPrice);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
