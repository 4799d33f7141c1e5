/*
 * Describes a currency that refills with time and builds its pockets, either around a saved pocket
 * or from the initial amount. Both paths end in CurrencyPocketRegenInt::Create, which receives
 * this definition as a shared pointer, the saved pocket and the save object. The refill limits are
 * read through virtual getters, so a derived definition can supply other numbers than the authored
 * fields.
 */
#pragma once
// A regenerating int currency: refills one unit per interval (a day over RegenPerDay) up to RegenMax.
// Its pockets are regenerating pockets over "_CRInt" saved pockets only.

#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/ACurrencyPocket.h"

#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include <memory>

namespace quarnis {

class CurrencyDefinitionRegenInt : public CurrencyDefinitionInt {
public:
    int regenMax = 0;
    int regenPerDay = 0;

    int RegenMax() const { return GetRegenMax(); }
    // Writes the authored field only; a derived class that overrides GetRegenMax decides whether
    // RegenMax reflects it.
    void SetRegenMax(int value) { regenMax = value; }
    int RegenPerDay() const { return GetRegenPerDay(); }
    void SetRegenPerDay(int value) { regenPerDay = value; }
    // 0 when RegenPerDay is 0.
    double RegenIntervalSeconds() const {
        const int perDay = GetRegenPerDay();
        // The double constant keeps fractions: 24 per day gives 3600 seconds, 1000 per day gives
        // 86.4. The zero test avoids the division.
        return perDay == 0 ? 0.0 : 86400.0 / perDay;
    }

    virtual int GetRegenMax() const { return regenMax; }
    virtual int GetRegenPerDay() const { return regenPerDay; }

    bool CanInitializeFrom(const ACurrencyPocketSO* currencyPocketSO) const override {
        return dynamic_cast<const CurrencyPocketRegenIntSO*>(currencyPocketSO) != nullptr;
    }
    std::shared_ptr<ACurrencyPocket> InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyPocketSO,
                                                        ISaveObjectDirty* saveObject) override {
        auto pocketSO = std::dynamic_pointer_cast<CurrencyPocketRegenIntSO>(currencyPocketSO);
        // A null saved pocket or one of another type fails the cast and yields no pocket, in line
        // with CanInitializeFrom.
        if (!pocketSO) return nullptr;
        return CurrencyPocketRegenInt::Create(SharedRegenDefinition(), std::move(pocketSO), saveObject);
    }
    // Value and initial deposit both the initial amount, no next time.
    std::shared_ptr<ACurrencyPocket> CreateNewCurrencyPocket(ISaveObjectDirty* saveObject) override {
        using Vanto::DataStructures::Protected::SInt;
        auto pocketSO = std::make_shared<CurrencyPocketRegenIntSO>(UniqueID(), SInt(InitialAmount), SInt(InitialAmount),
                                                                   Vanto::DataStructures::Protected::SLong(0));
        return CurrencyPocketRegenInt::Create(SharedRegenDefinition(), std::move(pocketSO), saveObject);
    }

    template <class V>
    void Fields(V& v) {
        CurrencyDefinitionInt::Fields(v);
        v("regenMax", regenMax);
        v("regenPerDay", regenPerDay);
    }

protected:
    std::shared_ptr<CurrencyDefinitionRegenInt> SharedRegenDefinition() {
        // The definition must already be owned by a shared_ptr, or shared_from_this throws
        // std::bad_weak_ptr.
        return std::static_pointer_cast<CurrencyDefinitionRegenInt>(shared_from_this());
    }
};

} // namespace quarnis
